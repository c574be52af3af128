#pragma once
#include "game/data/FacebookUserData.h"
#include "game/data/ItemData.h"
#include "game/data/LevelDatas.h"
#include "game/data/ScheduleClock.h"
#include "game/data/ScheduleTask.h"
#include "game/data/SettingData.h"
#include "game/data/UserDataStructure.h"
#include "game/data/UserProfile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace game {

// Every record a save file can hold at its root.
using AnySaveRecord = std::variant<ItemData, LevelDatas, SettingData, UserProfile, ScheduleTaskList, ScheduleClock,
                                   FacebookUserData, UserDataStructure>;

template <class T, class Variant>
struct IsSaveRecordAlternative : std::false_type {};
template <class T, class... Records>
struct IsSaveRecordAlternative<T, std::variant<Records...>> : std::bool_constant<(std::is_same_v<T, Records> || ...)> {};

// One of the records above.
template <class T>
concept SaveRecordType = IsSaveRecordAlternative<T, AnySaveRecord>::value;

enum class SaveReadStatus {
    Ok,
    OtherType,   // a readable stream whose root is not the record asked for
    Unreadable,  // damaged, truncated or not an object stream at all; `error` says why
    // Damaged, but only after every record of the graph was whole (a lost end marker, a broken
    // record nothing refers to): `record` holds every value, `error` says what was damaged. The
    // file deserves keeping aside and rewriting like an unreadable one, without losing the record.
    Recovered,
};

template <class T>
struct SaveReadResult {
    std::optional<T> record;
    SaveReadStatus status = SaveReadStatus::Unreadable;
    std::string error;
};

// Turns the save records into save-file bytes and back. Reading is typed: only the record asked
// for (or, for DecodeAny, one of the known records) is built, member by member, from the names and
// shapes it expects; anything else is refused, never interpreted. An ItemData gets its post-read
// step. A stream damaged after its last whole record still gives that record, as Recovered.
// Encoding writes the game's library name and reproduces the platform's layout.
//
// Usable off the main thread; it logs nothing (DataPersistent does).
class SaveRecordCodec {
public:
    template <class T>
    [[nodiscard]] static std::vector<std::uint8_t> Encode(const T& record);
    template <class T>
    [[nodiscard]] static SaveReadResult<T> Decode(std::span<const std::uint8_t> bytes);

    [[nodiscard]] static std::vector<std::uint8_t> EncodeAny(const AnySaveRecord& record);
    // Tries the known records in turn; OtherType when the root is none of them.
    [[nodiscard]] static SaveReadResult<AnySaveRecord> DecodeAny(std::span<const std::uint8_t> bytes);

    // The record's name in the inspector's JSON: "ItemData", ..., "ScheduleTaskList", "ScheduleClock".
    template <class T>
    [[nodiscard]] static std::string_view RecordName();
    [[nodiscard]] static std::string_view RecordName(const AnySaveRecord& record);
};

}  // namespace game
