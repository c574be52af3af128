/*
 * Keeps one process-wide table of layer names, built on first use and looked up by number or by
 * name.
 */
#include "engine/core/LayerNames.h"

#include <array>

namespace eng {
namespace {

std::array<std::string, LayerNames::kCount>& Table() {
    static std::array<std::string, LayerNames::kCount> names;
    return names;
}

}  // namespace

void LayerNames::Set(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return;
    Table()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerNames::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Table();
    // When two layers share a name, the lowest number wins.
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerNames::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Table()[static_cast<size_t>(layer)] : none;
}

}  // namespace eng
