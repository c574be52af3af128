/*
 * Reads a notification schedule from JSON and refuses the whole of it at the first fault. Load
 * reads the file and hands its text to Parse; Entries walks the list and Entry builds one
 * notification from its checked fields. The helpers throw FieldError with the path of the field,
 * and Parse alone catches it and turns it into the `error` text.
 */
#include "game/services/NotificationSchedule.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace game {
namespace {

using nlohmann::json;

// A refusal carries the JSON path of the field at fault; it never leaves this file.
struct FieldError : std::runtime_error {
    FieldError(const std::string& path, const std::string& what) : std::runtime_error(path + ": " + what) {}
};

void RequireKnownKeys(const json& object, const std::string& path, const std::set<std::string>& known) {
    // The callers make sure this is an object first. A root path of "" makes a stray key "x" read
    // as "/x".
    for (const auto& [key, value] : object.items())
        if (!known.contains(key)) throw FieldError(path + "/" + key, "unknown key");
}

std::string Text(const json& entry, const std::string& path, const char* key, bool mayBeEmpty) {
    const std::string at = path + "/" + key;
    if (!entry.contains(key)) throw FieldError(at, "missing");
    if (!entry[key].is_string()) throw FieldError(at, "must be a text");
    std::string text = entry[key].get<std::string>();
    // Only the body may be empty; an id, a title and "when" must have text.
    if (text.empty() && !mayBeEmpty) throw FieldError(at, "must not be empty");
    return text;
}

double Delay(const json& entry, const std::string& path) {
    const std::string at = path + "/delay";
    if (!entry.contains("delay")) throw FieldError(at, "missing");
    if (!entry["delay"].is_number()) throw FieldError(at, "must be a number of seconds");
    const double delay = entry["delay"].get<double>();
    // Whole and fractional numbers both pass, and 0 is allowed; a negative delay is refused.
    if (!std::isfinite(delay) || delay < 0.0) throw FieldError(at, "must be 0 seconds or more");
    return delay;
}

GameNotification::When When(const json& entry, const std::string& path) {
    const std::string name = Text(entry, path, "when", false);
    if (name == "AfterStart") return GameNotification::When::AfterStart;
    if (name == "OnLeave") return GameNotification::When::OnLeave;
    throw FieldError(path + "/when", "\"" + name + "\" is neither AfterStart nor OnLeave");
}

GameNotification Entry(const json& entry, const std::string& path) {
    if (!entry.is_object()) throw FieldError(path, "must be an object");
    // Unknown keys are looked for before missing ones, so a misspelt "tittle" is reported by that
    // name rather than as a missing title.
    RequireKnownKeys(entry, path, {"id", "title", "body", "delay", "when"});
    return {.id = Text(entry, path, "id", false),
            .title = Text(entry, path, "title", false),
            .body = Text(entry, path, "body", true),
            .delay = Delay(entry, path),
            .when = When(entry, path)};
}

std::vector<GameNotification> Entries(const json& doc) {
    if (!doc.is_object()) throw FieldError("/", "must be an object");
    RequireKnownKeys(doc, "", {"notifications"});
    if (!doc.contains("notifications")) throw FieldError("/notifications", "missing");
    if (!doc["notifications"].is_array()) throw FieldError("/notifications", "must be a list");
    std::vector<GameNotification> list;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < doc["notifications"].size(); ++i) {
        // Positions count from 0, so a second entry without a title is reported as
        // "/notifications/1/title: missing".
        const std::string path = "/notifications/" + std::to_string(i);
        list.push_back(Entry(doc["notifications"][i], path));
        // insert reports false when the id is already in the set, so the later of two equal ids is
        // the one blamed.
        if (!ids.insert(list.back().id).second) throw FieldError(path + "/id", "\"" + list.back().id + "\" is used twice");
    }
    return list;
}

}  // namespace

std::optional<NotificationSchedule> NotificationSchedule::Parse(std::string_view text, const std::string& fileName,
                                                                std::string& error) {
    const json doc = json::parse(text, nullptr, false);
    // Parsing runs with exceptions off, so broken JSON shows up as a discarded value and has to be
    // caught before Entries looks at it.
    if (doc.is_discarded()) {
        error = fileName + ": not valid JSON";
        return std::nullopt;
    }
    try {
        NotificationSchedule schedule;
        // If Entries throws, the half-read list is lost with it, so a caller gets a full schedule
        // or none.
        schedule.list = Entries(doc);
        return schedule;
    } catch (const FieldError& e) {
        error = fileName + ": " + e.what();
        return std::nullopt;
    }
}

std::optional<NotificationSchedule> NotificationSchedule::Load(const std::filesystem::path& file,
                                                               const std::string& fileName, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fileName + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which Parse then refuses as not valid JSON.
    text << in.rdbuf();
    return Parse(text.str(), fileName, error);
}

}  // namespace game
