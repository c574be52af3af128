#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// One named entry of the audio catalogue: the files it may play (variants, one picked per play)
// and, for music, the length the catalogue declares.
struct AudioCatalogEntry {
    std::string name;
    std::vector<std::string> files;
    float length = 0.f;
};

// The index of assets/audio/catalog.json: which files stand for each music track, each game
// sound and each clip the animations play. The game's audio manager builds its tracks from it;
// tests use it to check that every name has playable files.
//
// Format: {"music": {NAME: {"files": [...], "length": SECONDS}}, "sounds": {NAME: {"files": [...]}},
//          "clips": {NAME: {"files": [...]}}}
class AudioCatalog {
public:
    enum class Kind { Music, Sound, Clip };

    // Null and an error in the log when the file is missing or malformed.
    [[nodiscard]] static std::optional<AudioCatalog> Load(const std::filesystem::path& file);

    [[nodiscard]] const AudioCatalogEntry* Find(Kind kind, const std::string& name) const;
    [[nodiscard]] const std::vector<AudioCatalogEntry>& Entries(Kind kind) const;

private:
    std::vector<AudioCatalogEntry> music;
    std::vector<AudioCatalogEntry> sounds;
    std::vector<AudioCatalogEntry> clips;
};

}  // namespace eng
