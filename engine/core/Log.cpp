/*
 * Passes each message to the registered captures and then, if the console settings allow it, to an
 * spdlog logger on stderr. Captures add themselves on construction and leave on destruction, so
 * the list can hold plain pointers without owning them. The list, the settings and the logger are
 * function-local statics, built on first use.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace eng {
namespace {

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

struct ConsoleState {
    bool enabled = true;
    LogLevel minimum = LogLevel::Info;
};

ConsoleState& Console() {
    static ConsoleState state;
    return state;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<spdlog::logger>("prankster", sink);
        l->set_pattern("[%l] %v");
        // Info is the lowest LogLevel, so the logger itself drops none of them and ConsoleState
        // alone decides what is shown.
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    // Reached only by a value outside the three enumerators.
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Captures come before the console test, so they record messages the console drops. The text
    // is copied because the view may not outlive the call.
    for (LogCapture* c : Captures()) c->entries.push_back({level, std::string(message)});
    const ConsoleState& console = Console();
    // Relies on the enumerators being declared in rising severity: with a minimum of Warning (1),
    // Info (0) is dropped while Warning and Error (2) pass.
    if (console.enabled && level >= console.minimum) Logger().log(ToSpd(level), message);
}

void Log::SetConsoleLevel(LogLevel level) { Console().minimum = level; }
void Log::SetConsoleEnabled(bool enabled) { Console().enabled = enabled; }

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& list = Captures();
    // Erases by address rather than popping the last entry, so captures may end in any order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace eng
