#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

// One decoded sound file, addressed by its name under assets/audio/ ("btn_click" or
// "btn_click.wav"). Get clips through Audio::LoadClip, which caches them; hold them by
// shared_ptr. With a sound device the clip owns its mixer samples and, for every pitch it has been
// played at, one resampled copy (made on first use, so a pitched group costs one resample per clip).
// Without a device (headless) it only knows its length and level.
class AudioClip {
public:
    // Decodes `file`; with `forDevice` the samples are converted to the open device's format.
    // Null and a reason in `error` when the file is missing or not audio.
    [[nodiscard]] static std::shared_ptr<AudioClip> Load(const std::string& name, const std::filesystem::path& file,
                                                         bool forDevice, std::string& error);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    [[nodiscard]] const std::string& name() const { return clipName; }
    [[nodiscard]] const std::filesystem::path& file() const { return filePath; }
    // Length in seconds at normal pitch.
    [[nodiscard]] float length() const { return lengthSeconds; }
    // Largest absolute sample value, 0 (silence) to 1 (full scale).
    [[nodiscard]] float peak() const { return peakLevel; }
    [[nodiscard]] bool hasDeviceSamples() const { return chunk != nullptr; }

    // The mixer samples played at `pitch` (1 is as recorded; 2 is an octave up and half as long).
    // Null without device samples.
    [[nodiscard]] Mix_Chunk* ChunkAtPitch(float pitch) const;

private:
    struct Pitched {
        std::vector<int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    AudioClip(std::string name, std::filesystem::path file);

    std::string clipName;
    std::filesystem::path filePath;
    float lengthSeconds = 0.f;
    float peakLevel = 0.f;
    int channels = 0;
    Mix_Chunk* chunk = nullptr;
    mutable std::map<int, Pitched> pitched;  // keyed by pitch in thousandths
};

}  // namespace eng
