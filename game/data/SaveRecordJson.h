#pragma once
#include "game/data/SaveRecordCodec.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

// The save inspector's view of a record: {"record": R, "value": V}, members as keys in their
// stored order, ints and bools as JSON numbers and booleans, texts as strings or null, enumeration
// members as their numbers, a dictionary as an array of [key, value] pairs in stored order, a list
// as the array of its items, a date-time as {"ticks": T, "kind": K}.
//
// The list capacities and the collections' change counters are not part of this view: a record
// made from JSON gets the ones the game would give it by adding the items one by one.
class SaveRecordJson {
public:
    using Json = nlohmann::ordered_json;

    [[nodiscard]] static Json ToJson(const AnySaveRecord& record);

    // Strict: every member present, no unknown member, numbers in range, no repeated key. On
    // failure nothing, and `error` names the offending place ("value.datas[2][0]: ...").
    [[nodiscard]] static std::optional<AnySaveRecord> FromJson(const Json& json, std::string& error);
};

}  // namespace game
