#pragma once
#include "game/data/NrbfGraph.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

// Finds the members of a graph's class layouts by name. A record reader asks for the same few
// names once per object, and a layout read from a hostile file can have tens of thousands of
// members shared by thousands of objects: a scan per question would make reading quadratic in the
// file size. A small layout is scanned (as quick as anything for a handful of names); a large one
// is sorted by name the first time it is asked about, once, and searched from then on. The sorted
// order costs four bytes per member, less than the member took in the file.
class NrbfMemberIndex {
public:
    explicit NrbfMemberIndex(const NrbfGraph& graph) : graph(graph) {}

    // Index of the first member called `name` in the layout, or -1.
    [[nodiscard]] int Find(std::uint32_t classIndex, std::string_view name) const;

private:
    static constexpr std::uint32_t kScanLimit = 16;

    [[nodiscard]] std::string_view Name(const NrbfClassInfo& c, std::uint32_t member) const;
    [[nodiscard]] const std::vector<std::uint32_t>& SortedMembers(std::uint32_t classIndex) const;

    const NrbfGraph& graph;
    // Per large layout: its member positions ordered by name, then by position.
    mutable std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> sorted;
};

}  // namespace game
