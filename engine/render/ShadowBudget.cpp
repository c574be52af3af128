/*
 * Parses shadow setting names, and latches a verdict once a full window of frame times has a
 * median above the budget.
 */
#include "engine/render/ShadowBudget.h"

#include <algorithm>
#include <vector>

namespace eng {

std::optional<ShadowSetting> ShadowSettingNamed(std::string_view name) {
    if (name == "auto") return ShadowSetting::Auto;
    if (name == "map") return ShadowSetting::Map;
    if (name == "blobs") return ShadowSetting::Blobs;
    if (name == "off") return ShadowSetting::Off;
    return std::nullopt;
}

// At least one frame: with a window of 0 each sample would be dropped at once and the median stay
// 0.
ShadowBudget::ShadowBudget(double frameMilliseconds, int windowFrames)
    : budget(frameMilliseconds), window(std::max(1, windowFrames)) {}

void ShadowBudget::Record(double milliseconds) {
    if (over) return;
    recent.push_back(milliseconds);
    if (static_cast<int>(recent.size()) > window) recent.pop_front();
    if (static_cast<int>(recent.size()) == window && median() > budget) over = true;
}

double ShadowBudget::median() const {
    if (recent.empty()) return 0.0;
    // Partly sorted in a copy, because recent must keep arrival order for pop_front.
    std::vector<double> sorted(recent.begin(), recent.end());
    // Index size/2 takes the upper middle of an even count: 4, 6, 8, 10 gives 8.
    const auto middle = sorted.begin() + static_cast<long>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

}  // namespace eng
