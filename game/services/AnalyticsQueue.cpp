/*
 * Stores analytics events as rows of a SQLite table and hands them back oldest first. Append packs
 * the parameters into JSON text, inserts a row and trims old ones; Oldest reads rows and unpacks
 * that text; Remove deletes a range of ids. The methods share one connection, and a null db is the
 * closed state: no statement gets prepared then, and calls return false, an empty list or 0.
 */
#include "game/services/AnalyticsQueue.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "engine/core/Log.h"

namespace game {
namespace {

// A prepared statement that finalises itself, so an early return leaks nothing.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    [[nodiscard]] bool Ready() const { return stmt != nullptr; }
    // SQLITE_TRANSIENT makes SQLite copy the text. Append needs that, because it binds a temporary
    // string that is gone before Step runs.
    void Bind(int index, const std::string& text) { sqlite3_bind_text(stmt, index, text.c_str(), -1, SQLITE_TRANSIENT); }
    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(stmt, index, value); }
    [[nodiscard]] int Step() { return stmt ? sqlite3_step(stmt) : SQLITE_MISUSE; }
    [[nodiscard]] std::int64_t Int(int column) const { return sqlite3_column_int64(stmt, column); }
    [[nodiscard]] std::string Text(int column) const {
        // The pointer belongs to SQLite and dies with the next step or finalise, so the text is
        // copied out. An SQL NULL reads as an empty string.
        const unsigned char* text = sqlite3_column_text(stmt, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    sqlite3_stmt* stmt = nullptr;
};

// Pairs go into an array, not an object, so order and repeated names survive: a=1 then a=2 becomes
// [["a","1"],["a","2"]].
std::string PackParameters(const std::vector<std::pair<std::string, std::string>>& parameters) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [name, value] : parameters) list.push_back({name, value});
    return list.dump();
}

std::vector<std::pair<std::string, std::string>> UnpackParameters(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> parameters;
    // With exceptions off, broken JSON gives a discarded value that is not an array, so a damaged
    // row yields no parameters instead of a throw.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return parameters;
    for (const nlohmann::json& pair : list)
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string())
            parameters.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    return parameters;
}

}  // namespace

AnalyticsQueue::AnalyticsQueue(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        openProblem = db ? sqlite3_errmsg(db) : "out of memory";
        // SQLite can hand back a handle even when opening fails, so it still has to be closed, and
        // only after its message was copied.
        sqlite3_close(db);
        db = nullptr;
        return;
    }
    // A busy file waits a little instead of failing; the table is made on first use.
    sqlite3_busy_timeout(db, 200);
    // A write-ahead log keeps each event's write short on the frame and still survives a crash.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    // AUTOINCREMENT keeps the ids of deleted rows from being given out again, so a late Remove of
    // an old range cannot hit newer events. Opening alone does not read the file, so this is also
    // where a file that is no database shows up.
    if (!Exec("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
              "parameters TEXT NOT NULL)")) {
        openProblem = sqlite3_errmsg(db);
        sqlite3_close(db);
        db = nullptr;
    }
}

AnalyticsQueue::~AnalyticsQueue() { sqlite3_close(db); }

bool AnalyticsQueue::Exec(const char* sql) { return db && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool AnalyticsQueue::Append(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters) {
    Statement insert(db, "INSERT INTO events (name, parameters) VALUES (?1, ?2)");
    if (!insert.Ready()) return false;
    insert.Bind(1, name);
    insert.Bind(2, PackParameters(parameters));
    if (insert.Step() == SQLITE_DONE) {
        // With no collector the queue is all there is: it keeps the newest events, not all of them.
        Statement trim(db, "DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - ?1");
        // With 5003 as the highest id, rows up to 3 go and 4 to 5003 stay.
        trim.Bind(1, std::int64_t{kMaxEvents});
        return trim.Step() == SQLITE_DONE;
    }
    eng::Log::Warning("Analytics event {} not queued: {}", name, sqlite3_errmsg(db));
    return false;
}

std::vector<AnalyticsEvent> AnalyticsQueue::Oldest(int limit) const {
    std::vector<AnalyticsEvent> events;
    Statement select(db, "SELECT id, name, parameters FROM events ORDER BY id LIMIT ?1");
    if (!select.Ready()) return events;
    // SQLite reads a negative limit as no limit at all.
    select.Bind(1, std::int64_t{limit});
    while (select.Step() == SQLITE_ROW)
        events.push_back({select.Int(0), select.Text(1), UnpackParameters(select.Text(2))});
    return events;
}

bool AnalyticsQueue::Remove(std::int64_t first, std::int64_t last) {
    Statement erase(db, "DELETE FROM events WHERE id BETWEEN ?1 AND ?2");
    if (!erase.Ready()) return false;
    erase.Bind(1, first);
    erase.Bind(2, last);
    return erase.Step() == SQLITE_DONE;
}

bool AnalyticsQueue::Clear() { return Exec("DELETE FROM events"); }

std::int64_t AnalyticsQueue::Count() const {
    Statement count(db, "SELECT COUNT(*) FROM events");
    // Step answers SQLITE_MISUSE for a statement that was not prepared, so 0 can also mean that
    // the queue could not be read.
    return count.Step() == SQLITE_ROW ? count.Int(0) : 0;
}

}  // namespace game
