#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// The engine log: every message the game writes goes through here, on spdlog. Tests attach a
// LogCapture to read what was written.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Messages below this level are dropped before they reach the console (captures still see them).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
};

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Collects every message written while it is alive. Captures nest; each sees everything.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogEntry>& Entries() const { return entries; }
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view text) const;
    [[nodiscard]] int Count(LogLevel level) const;
    void Clear() { entries.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries;
};

}  // namespace eng
