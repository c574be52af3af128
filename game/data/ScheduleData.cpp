#include "game/data/ScheduleData.h"

#include "engine/core/ComponentRegistry.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace game {
namespace {

// A whole number, or 0 for anything else (empty, letters, out of range), surrounding blanks allowed.
std::int64_t PartValue(std::string_view part) {
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc{} || end != part.data() + part.size()) return 0;
    return value;
}

}  // namespace

void ScheduleData::Init() {
    std::array<std::int64_t, 4> parts{};  // days, hours, minutes, seconds
    std::string_view rest = strPeriod;
    for (std::size_t i = 0; i < parts.size() && !rest.empty(); ++i) {
        const std::size_t colon = rest.find(':');
        parts[i] = PartValue(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    // Each part is a 32-bit number, so the sum stays far inside 64 bits. A period below zero
    // (negative parts) would make every timer of the kind report more than its period left.
    const std::int64_t seconds = parts[0] * 86'400 + parts[1] * 3'600 + parts[2] * 60 + parts[3];
    totalPeriod = std::chrono::seconds(seconds < 0 ? 0 : seconds);
}

double ScheduleData::onePeriodSeconds() const {
    return totalPeriodSeconds() / static_cast<double>(timeUpCount > 0 ? timeUpCount : 1);
}

void ScheduleData::Describe(eng::FieldBuilder<ScheduleData, ScheduleData>& f) {
    f.Field("id", &ScheduleData::id);
    f.Field("strPeriod", &ScheduleData::strPeriod);
    f.Field("timeUpCount", &ScheduleData::timeUpCount);
    f.Field("isFinishWhenNewDay", &ScheduleData::isFinishWhenNewDay);
}

}  // namespace game
