/*
 * Tracks which keys of one JSON object a loader has asked for, so the leftovers can be reported as
 * unknown. Each lookup that finds its key marks it, and Finish compares the marks with the object,
 * so it belongs after the last read. Errors go to the report callback with the object's path
 * joined to the key.
 */
#include "engine/core/ContentFields.h"

#include "engine/core/Log.h"

namespace eng {

// Only a reference to the JSON is kept, so it must outlive this reader.
ContentFields::ContentFields(const nlohmann::json& o, std::string path, Report r)
    : object(o), at(std::move(path)), report(std::move(r)) {
    if (!object.is_object()) report(at.empty() ? "/" : at, "expected an object");
}

ContentFields::Report ContentFields::LogTo(std::string file) {
    return [file = std::move(file)](const std::string& path, const std::string& error) {
        Log::Error("{}: {}: {}", file, path.empty() ? "/" : path, error);
    };
}

std::string ContentFields::Join(const std::string& path, std::string_view key) {
    return path + "/" + std::string(key);
}

bool ContentFields::Has(std::string_view key) const {
    return object.is_object() && object.find(key) != object.end();
}

const nlohmann::json* ContentFields::Take(std::string_view key) {
    if (!Has(key)) return nullptr;
    // Marked before its value is checked, so a key with a bad value is not reported again as
    // unknown.
    taken.emplace(key);
    return &*object.find(key);
}

bool ContentFields::TakeFormat() {
    const nlohmann::json* format = Take("format");
    // With kFormat at 2, an absent marker, 1 and 2 pass; 3, "2" and 2.0 fail.
    if (!format || (format->is_number_integer() && format->get<int>() >= 1 && format->get<int>() <= kFormat))
        return true;
    Fail("format", "unknown content format (this build reads 1 to " + std::to_string(kFormat) + ")");
    return false;
}

void ContentFields::Fail(std::string_view key, const std::string& error) const { report(Join(at, key), error); }

bool ContentFields::Finish() const {
    // The constructor has already reported this case.
    if (!object.is_object()) return false;
    bool clean = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (taken.count(it.key())) continue;
        Fail(it.key(), "unknown key");
        clean = false;
    }
    return clean;
}

}  // namespace eng
