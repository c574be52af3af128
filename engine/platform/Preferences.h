#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace eng {

// A small key-value store kept as one JSON object in a file (settings such as "first_session",
// the device id). Changes stay in memory until Save, which replaces the file atomically, so a
// failed save leaves the previous file whole. Shared() is the game's store in the persistent
// folder; tests may open their own. A missing or unreadable file reads as empty. Main thread only.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    // The store at PersistentFolder::Path()/"preferences.json", reopened when the folder changes.
    [[nodiscard]] static Preferences& Shared();
    // Saves the shared store if it has unsaved changes and lets it go (at shutdown); the next
    // Shared() reads the file again.
    static void CloseShared();

    // Values of another type than asked for read as the default.
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    [[nodiscard]] bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file; false, with an error in the log, when it could not be written.
    bool Save();
    [[nodiscard]] bool HasUnsavedChanges() const { return dirty; }
    [[nodiscard]] const std::filesystem::path& file() const { return path; }

    static constexpr const char* kFileName = "preferences.json";

private:
    void Load();

    std::filesystem::path path;
    nlohmann::json values = nlohmann::json::object();
    bool dirty = false;
};

}  // namespace eng
