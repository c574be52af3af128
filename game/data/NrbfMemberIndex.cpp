/*
 * Resolves a member name to its position in a class layout, by a scan or through a sorted order
 * that is built on first use and never refreshed, so a large layout must not change once it has
 * been searched.
 */
#include "game/data/NrbfMemberIndex.h"

#include <algorithm>
#include <numeric>

namespace game {

int NrbfMemberIndex::Find(std::uint32_t classIndex, std::string_view name) const {
    const NrbfClassInfo& c = graph.classes[classIndex];
    // A layout of 16 members is still scanned; one of 17 is sorted.
    if (c.memberCount <= kScanLimit) {
        for (std::uint32_t i = 0; i < c.memberCount; ++i) {
            if (Name(c, i) == name) return static_cast<int>(i);
        }
        return -1;
    }
    const std::vector<std::uint32_t>& order = SortedMembers(classIndex);
    const auto it = std::lower_bound(order.begin(), order.end(), name,
                                     [&](std::uint32_t member, std::string_view n) { return Name(c, member) < n; });
    // The search stops at the first name not less than the one sought, which may be another name
    // or the end.
    return it != order.end() && Name(c, *it) == name ? static_cast<int>(*it) : -1;
}

std::string_view NrbfMemberIndex::Name(const NrbfClassInfo& c, std::uint32_t member) const {
    return graph.Text(graph.members[c.firstMember + member].name);
}

const std::vector<std::uint32_t>& NrbfMemberIndex::SortedMembers(std::uint32_t classIndex) const {
    const auto known = sorted.find(classIndex);
    if (known != sorted.end()) return known->second;
    const NrbfClassInfo& c = graph.classes[classIndex];
    std::vector<std::uint32_t> order(c.memberCount);
    std::iota(order.begin(), order.end(), 0u);
    // Stable, so that of two members with one name the first declared is found, as by a scan.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return Name(c, a) < Name(c, b); });
    // Names b, a, a would give the order 1, 2, 0, so a is found at 1. The returned reference stays
    // valid when other layouts are added to the map.
    return sorted.emplace(classIndex, std::move(order)).first->second;
}

}  // namespace game
