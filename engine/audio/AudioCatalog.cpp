/*
 * Reads a JSON catalogue into three lists of named entries and looks them up by name. Load parses
 * the document and runs ReadSection for music, sounds and clips in turn, stopping at the first
 * error. The result is all or nothing: one malformed entry gives nullopt, while an absent section
 * just leaves its list empty.
 */
#include "engine/audio/AudioCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {
namespace {

bool ReadSection(const nlohmann::json& root, const char* key, std::vector<AudioCatalogEntry>& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end()) return true;
    if (!it->is_object()) {
        error = std::string("\"") + key + "\" is not an object";
        return false;
    }
    for (const auto& [name, value] : it->items()) {
        const auto files = value.find("files");
        // find gives end() on a value that is not an object, so the lookup may come before the
        // type check, but the end test must precede files->is_array().
        if (!value.is_object() || files == value.end() || !files->is_array()) {
            error = std::string(key) + "." + name + ": \"files\" is missing or not a list";
            return false;
        }
        AudioCatalogEntry entry{name, {}, 0.f};
        for (const auto& f : *files) {
            if (!f.is_string()) {
                error = std::string(key) + "." + name + ": a file name is not a text";
                return false;
            }
            entry.files.push_back(f.get<std::string>());
        }
        // A length that is absent or not a number is no error and stays 0.
        if (const auto len = value.find("length"); len != value.end() && len->is_number()) entry.length = len->get<float>();
        out.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

std::optional<AudioCatalog> AudioCatalog::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Audio catalogue {} cannot be read", file.string());
        return std::nullopt;
    }
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Audio catalogue {} is not a JSON object", file.string());
        return std::nullopt;
    }
    AudioCatalog catalog;
    std::string error;
    if (!ReadSection(root, "music", catalog.music, error) || !ReadSection(root, "sounds", catalog.sounds, error) ||
        !ReadSection(root, "clips", catalog.clips, error)) {
        Log::Error("Audio catalogue {}: {}", file.string(), error);
        return std::nullopt;
    }
    return catalog;
}

const std::vector<AudioCatalogEntry>& AudioCatalog::Entries(Kind kind) const {
    switch (kind) {
        case Kind::Music: return music;
        case Kind::Sound: return sounds;
        case Kind::Clip: break;
    }
    return clips;
}

// Scans in list order and returns the first match. The pointer is into this catalogue's own
// vector, so it must not outlive the catalogue.
const AudioCatalogEntry* AudioCatalog::Find(Kind kind, const std::string& name) const {
    for (const auto& e : Entries(kind)) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

}  // namespace eng
