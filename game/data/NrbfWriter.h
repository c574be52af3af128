#pragma once
#include "game/data/NrbfGraph.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Encodes an NrbfGraph as a binary object stream, laid out the way the platform's own serialiser
// lays out the same objects: ids handed out in the same order (ids are spent on libraries, strings
// and repeated look-ups too), referenced objects written breadth first after the object that
// refers to them, value types inline with negative ids, a class layout written once and then
// referred to, and runs of null array slots collapsed. That is what lets a file we write match a
// file the platform wrote for the same values, byte for byte.
//
// Only a graph whose values contradict their declared types (never one built by the save records
// or read by NrbfReader) fails, with a reason in `error`.
class NrbfWriter {
public:
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Write(const NrbfGraph& graph, std::string& error);
};

}  // namespace game
