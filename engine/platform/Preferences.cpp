/*
 * Keeps a whole JSON object in memory: the constructor fills it from the file, getters and setters
 * work on that copy, and Save writes it back in one go. Setters and deletions raise the dirty
 * flag, and only a successful Save lowers it. Shared and CloseShared manage one instance held by
 * the current EngineServices and use the flag to decide whether to save before dropping it.
 */
#include "engine/platform/Preferences.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PersistentFolder.h"

namespace eng {
namespace {

// The current App's shared preferences file.
struct SharedPreferences {
    std::unique_ptr<Preferences> file;
};

std::unique_ptr<Preferences>& SharedSlot() { return EngineServices::Current().Get<SharedPreferences>().file; }

}  // namespace

Preferences::Preferences(std::filesystem::path file) : path(std::move(file)) { Load(); }

Preferences& Preferences::Shared() {
    auto& slot = SharedSlot();
    const auto file = PersistentFolder::Path() / kFileName;
    // A reference returned earlier dangles once the store is reopened for another folder or
    // closed, so fetch it again rather than keep it.
    if (!slot || slot->file() != file) {
        if (slot && slot->HasUnsavedChanges()) slot->Save();
        slot = std::make_unique<Preferences>(file);
    }
    return *slot;
}

void Preferences::CloseShared() {
    auto& slot = SharedSlot();
    if (slot && slot->HasUnsavedChanges()) slot->Save();
    slot.reset();
}

void Preferences::Load() {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON comes back as a discarded value. A valid array or number is
    // turned away too, since the key lookups need an object.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("Preferences file {} is unreadable; starting with empty preferences", path.string());
        return;
    }
    values = std::move(parsed);
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values.find(key);
    // A 3.0 stored by SetFloat reads as the default here, while GetFloat accepts an integer 3.
    return it != values.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = values.find(key);
    return it != values.end() && it->is_number() ? it->get<float>() : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

bool Preferences::HasKey(const std::string& key) const { return values.contains(key); }

void Preferences::SetInt(const std::string& key, int value) {
    values[key] = value;
    dirty = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
    values[key] = value;
    dirty = true;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    dirty = true;
}

void Preferences::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) dirty = true;
}

void Preferences::DeleteAll() {
    if (!values.empty()) dirty = true;
    values = nlohmann::json::object();
}

bool Preferences::Save() {
    std::string error;
    // Invalid UTF-8 in a string is written as the replacement character, where the default handler
    // would throw. On failure dirty stays set, so a later Save or CloseShared tries again.
    if (!AtomicFile::Write(path, values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error)) {
        Log::Error("Preferences cannot be saved: {}", error);
        return false;
    }
    dirty = false;
    return true;
}

}  // namespace eng
