#pragma once
#include "game/data/ScheduleID.h"

#include <chrono>
#include <string>

// Declared only: the save records include this header, and they stay free of the engine.
namespace eng {
template <typename Owner, typename T>
class FieldBuilder;
}  // namespace eng

namespace game {

// One kind of real-time timer as the designers set it on the time schedule: how long it runs, in
// how many equal steps, and whether it is a day timer (done as soon as the calendar day changes).
// `Init` parses the period text; the timers read the parsed values.
struct ScheduleData {
    ScheduleID id = ScheduleID::None;
    // Days, hours, minutes and seconds, in this order, separated by ":" ("1:0:0:0" is one day).
    std::string strPeriod;
    int timeUpCount = 1;
    bool isFinishWhenNewDay = false;
    // Filled by Init from strPeriod.
    std::chrono::seconds totalPeriod{0};

    // Parses strPeriod: missing parts and parts that are not whole numbers count as 0.
    void Init();

    [[nodiscard]] double totalPeriodSeconds() const { return static_cast<double>(totalPeriod.count()); }
    // One step of the period; a step count of 0 or less counts as one step.
    [[nodiscard]] double onePeriodSeconds() const;

    static void Describe(eng::FieldBuilder<ScheduleData, ScheduleData>& f);
};

}  // namespace game
