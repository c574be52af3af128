#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace game {

// One analytics event as it waits for upload: its row id in the queue, its name and its text
// parameters in the order they were given.
struct AnalyticsEvent {
    std::int64_t id = 0;
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

// The durable queue of analytics events: a SQLite file in the data folder, so events survive a
// crash or a quit and are sent in a later run. Rows leave the queue only when Remove names them
// (after the collector acknowledged them). Names and values travel as bound parameters, never as
// SQL text. At most kMaxEvents are kept (the newest). A queue whose file cannot be opened stays closed: it takes nothing and holds nothing.
// Main thread only.
class AnalyticsQueue {
public:
    explicit AnalyticsQueue(const std::filesystem::path& file);
    ~AnalyticsQueue();
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    [[nodiscard]] bool IsOpen() const { return db != nullptr; }
    // Why the file could not be opened; empty when it is open.
    [[nodiscard]] const std::string& problem() const { return openProblem; }

    // False (with the reason in the log) when the event could not be stored.
    bool Append(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters);
    // The oldest `limit` events, oldest first.
    [[nodiscard]] std::vector<AnalyticsEvent> Oldest(int limit) const;
    // Drops the events with ids first..last (both included).
    bool Remove(std::int64_t first, std::int64_t last);
    bool Clear();
    [[nodiscard]] std::int64_t Count() const;

    static constexpr const char* kFileName = "analytics.sqlite";
    // The most events kept; older ones are dropped when more arrive.
    static constexpr int kMaxEvents = 5000;

private:
    bool Exec(const char* sql);

    sqlite3* db = nullptr;
    std::string openProblem;
};

}  // namespace game
