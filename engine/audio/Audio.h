#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

// The two outputs effects can be routed to. FemaleVoice is the female voice mix: its own volume
// and pitch over the same clips.
enum class AudioGroup { Effects, FemaleVoice };

// A handle to one effect being played. It stops resolving (IsPlaying false, calls ignored) once its
// voice has been reused for another sound.
struct AudioVoice {
    int channel = -1;
    uint32_t serial = 0;
    [[nodiscard]] bool valid() const { return channel >= 0; }
};

// One call that started a sound, kept so tests and the autopilot's reports can see what played.
struct AudioPlayRecord {
    enum class Kind { Effect, Music };
    Kind kind = Kind::Effect;
    std::string clip;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    float fadeSeconds = 0.f;
    double unscaledTime = 0.0;
};

struct AudioSettings {
    // Headless: no device is opened; clips are read for their lengths and playback is followed in
    // unscaled game time, so runs stay deterministic and need no sound card.
    bool headless = true;
    std::filesystem::path audioDir;  // the folder clips are named relative to (assets/audio)
    int effectVoices = 32;           // simultaneous effects; the oldest is cut when all are busy
};

// The engine's sound output: clips by name, one-shot effects on the two groups, one music track,
// and the volumes over them. The game's audio manager sits on this; nothing else should need it.
// Main thread only. Without a device (headless, or a failed driver) every call still works and
// keeps the same bookkeeping, it just makes no sound.
class Audio {
public:
    // Opens the output (see AudioSettings::headless; a machine without a sound device falls back to
    // SDL's dummy driver with one warning line). Calling it again re-initialises.
    static void Init(const AudioSettings& settings);
    // Stops everything, forgets the clip cache and closes the device.
    static void Shutdown();
    [[nodiscard]] static bool IsInitialised();
    // False when headless or when no driver could be opened at all.
    [[nodiscard]] static bool HasDevice();
    // The SDL audio driver in use ("dummy" after the fallback); empty without a device.
    [[nodiscard]] static const std::string& DriverName();
    // The folder clip names are relative to; its catalog.json is read with AudioCatalog::Load.
    [[nodiscard]] static const std::filesystem::path& AudioDir();

    // The clip called `name` under the audio folder ("btn_click" or "btn_click.wav"), loaded once.
    // Null, with an error in the log, when it is missing or not a sound.
    [[nodiscard]] static std::shared_ptr<AudioClip> LoadClip(const std::string& name);

    // Plays `clip` once on a free voice of `group` at `volume` (0..1) times the group's and the
    // master volume, at the group's pitch. Invalid only before Init.
    static AudioVoice PlayEffect(const AudioClip& clip, AudioGroup group = AudioGroup::Effects, float volume = 1.f);
    [[nodiscard]] static bool IsPlaying(AudioVoice voice);
    static void SetVoiceVolume(AudioVoice voice, float volume);
    static void StopVoice(AudioVoice voice);
    static void StopAllEffects();
    // Number of effect voices (AudioSettings::effectVoices).
    [[nodiscard]] static int ChannelCount();

    // Replaces the music with `clip`, fading in over `fadeSeconds`. Returns the clip's length.
    static float PlayMusic(const AudioClip& clip, bool loop, float volume = 1.f, float fadeSeconds = 0.f);
    static void StopMusic(float fadeSeconds = 0.f);
    // The music track's own volume (fades written frame by frame land here).
    static void SetMusicVolume(float volume);
    [[nodiscard]] static float MusicVolume();
    [[nodiscard]] static bool IsMusicPlaying();
    // Name of the clip last started as music; empty when none.
    [[nodiscard]] static const std::string& CurrentMusicName();

    static void SetMasterVolume(float volume);
    [[nodiscard]] static float MasterVolume();
    static void SetGroupVolume(AudioGroup group, float volume);
    [[nodiscard]] static float GroupVolume(AudioGroup group);
    static void SetGroupPitch(AudioGroup group, float pitch);
    [[nodiscard]] static float GroupPitch(AudioGroup group);

    // The most recent play calls, oldest first (bounded, so long runs do not grow it).
    [[nodiscard]] static const std::deque<AudioPlayRecord>& PlayLog();
    static void ClearPlayLog();

    static constexpr size_t kPlayLogLimit = 4096;

private:
    static void ApplyVolumes();
    static void Record(AudioPlayRecord record);
    [[nodiscard]] static int ChooseEffectChannel();
};

}  // namespace eng
