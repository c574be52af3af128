/*
 * Plays clips on SDL_mixer channels and keeps its own record of each channel, so the same calls
 * work with or without a device. The state belongs to the current App and is set up by Init, which
 * has to run before clips load or sounds start. A play call takes a channel, stamps it with a
 * fresh serial, hands the samples to the mixer if a device is open and logs the play. Later calls
 * on a voice compare its serial with the channel's, and volume setters store their value and then
 * push the products to the mixer.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

constexpr int kMusicChannel = 0;
constexpr double kForever = std::numeric_limits<double>::infinity();

// One mixer channel. Without a device `endTime` (unscaled seconds) says when it falls silent.
struct Channel {
    // Taken from nextSerial at each start, so a smaller serial means an earlier sound and a
    // changed one means the channel was reused.
    uint32_t serial = 0;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1.f;
    double endTime = 0.0;
};

// The current App's mixer: device, loaded clips, channels, volumes and the log of what played.
struct State {
    bool initialised = false;
    bool device = false;
    std::string driver;
    AudioSettings settings;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    std::vector<Channel> channels;  // [0] is the music
    // Starts at 1 so that the serial 0 of a default AudioVoice or an unused channel matches no
    // sound.
    uint32_t nextSerial = 1;
    float master = 1.f;
    float musicVolume = 1.f;
    float groupVolume[2] = {1.f, 1.f};
    float groupPitch[2] = {1.f, 1.f};
    std::string musicName;
    std::deque<AudioPlayRecord> log;
};

State& S() { return EngineServices::Current().Get<State>(); }

// NaN and both infinities become 0, because std::clamp would let NaN through and lround on it has
// no defined result.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }
int GroupIndex(AudioGroup g) { return g == AudioGroup::FemaleVoice ? 1 : 0; }
// Scales to the mixer's integer range of 0 to 128: master 0.5, group 0.5 and voice 1 give 0.25,
// hence 32.
int ToMixVolume(float v) { return static_cast<int>(std::lround(Clamp01(v) * MIX_MAX_VOLUME)); }
double Now() { return Time::unscaledTimeAsDouble(); }

// With a device the mixer decides; otherwise the clock does, and a channel whose endTime equals
// the current time already counts as free. The caller must pass an index within `channels`.
bool ChannelBusy(int ch) {
    const State& s = S();
    if (s.device) return Mix_Playing(ch) != 0;
    return Now() < s.channels[static_cast<size_t>(ch)].endTime;
}

bool IsValidClipName(const std::string& name) {
    const std::filesystem::path p(name);
    if (name.empty() || p.is_absolute()) return false;
    // Refuses ".." in any position, so a name such as "ui/../../x" cannot climb out of the audio
    // folder, while plain subfolders are accepted.
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// The clip's samples for the device at `pitch`; a clip loaded while headless is reloaded by name.
Mix_Chunk* DeviceChunk(const AudioClip& clip, float pitch) {
    if (Mix_Chunk* chunk = clip.ChunkAtPitch(pitch)) return chunk;
    const auto reloaded = Audio::LoadClip(clip.file().filename().string());
    return reloaded ? reloaded->ChunkAtPitch(pitch) : nullptr;
}

}  // namespace

// Starts from a default State, so a second Init also resets volumes, pitches and the play log.
void Audio::Init(const AudioSettings& settings) {
    if (S().initialised) Shutdown();
    State& s = S();
    s = State{};
    s.settings = settings;
    // At least one effect voice must exist, since ChooseEffectChannel falls back to channel 1
    // without checking.
    s.settings.effectVoices = std::max(settings.effectVoices, 1);
    s.device = !settings.headless && AudioDevice::Open(s.driver);
    // One extra slot for the music lets mixer channel numbers index this vector directly: 32
    // voices give slots 0 to 32.
    s.channels.assign(static_cast<size_t>(s.settings.effectVoices) + 1, Channel{});
    if (s.device) {
        Mix_AllocateChannels(s.settings.effectVoices + 1);
        // Keeps channel 0 out of SDL_mixer's own search for a free channel, so it stays with the
        // music.
        Mix_ReserveChannels(1);
    }
    s.initialised = true;
}

void Audio::Shutdown() {
    State& s = S();
    if (!s.initialised) return;
    // Halts all channels first, so that none is still reading samples when the clips are released.
    if (s.device) Mix_HaltChannel(-1);
    // Clips free their mixer samples, which needs the mixer still open.
    s.clips.clear();
    if (s.device) AudioDevice::Close();
    s = State{};
}

bool Audio::IsInitialised() { return S().initialised; }
bool Audio::HasDevice() { return S().device; }
const std::string& Audio::DriverName() { return S().driver; }
const std::filesystem::path& Audio::AudioDir() { return S().settings.audioDir; }

std::shared_ptr<AudioClip> Audio::LoadClip(const std::string& name) {
    State& s = S();
    if (!s.initialised) {
        Log::Error("Audio clip '{}' requested before the audio was initialised", name);
        return nullptr;
    }
    if (!IsValidClipName(name)) {
        Log::Error("Audio clip name '{}' is not a file name under the audio folder", name);
        return nullptr;
    }
    std::filesystem::path file = s.settings.audioDir / name;
    // "btn_click" has no extension and gains ".wav"; a dotted name that is not an existing file
    // gains it too, so "step.01" is looked up as "step.01.wav".
    if (!file.has_extension() || !std::filesystem::is_regular_file(file)) file += ".wav";
    // Normalising lets different spellings of one path, such as "a/./b" and "a/b", share a cache
    // entry.
    const std::string key = file.lexically_normal().string();
    if (auto it = s.clips.find(key); it != s.clips.end()) return it->second;

    std::string error;
    auto clip = AudioClip::Load(file.stem().string(), file, s.device, error);
    if (!clip) {
        Log::Error("Audio clip '{}' cannot be loaded from {}: {}", name, file.string(), error);
        return nullptr;
    }
    // Reached on success alone, so a failed name is tried again at the next request.
    s.clips.emplace(key, clip);
    return clip;
}

// Returns the first idle effect channel, or the busy one with the lowest serial. With three busy
// voices holding serials 7, 5 and 9, channel 2 is cut.
int Audio::ChooseEffectChannel() {
    const State& s = S();
    int oldest = 1;
    for (int ch = 1; ch <= s.settings.effectVoices; ++ch) {
        if (!ChannelBusy(ch)) return ch;
        if (s.channels[static_cast<size_t>(ch)].serial < s.channels[static_cast<size_t>(oldest)].serial) oldest = ch;
    }
    return oldest;
}

AudioVoice Audio::PlayEffect(const AudioClip& clip, AudioGroup group, float volume) {
    State& s = S();
    if (!s.initialised) {
        Log::Error("Audio clip '{}' played before the audio was initialised", clip.name());
        return {};
    }
    const int ch = ChooseEffectChannel();
    const float pitch = s.groupPitch[GroupIndex(group)];
    Channel& c = s.channels[static_cast<size_t>(ch)];
    // Overwriting the slot invalidates handles to its previous sound. Pitch shortens the run time:
    // a 3 second clip at pitch 2 ends after 1.5 seconds.
    c = Channel{s.nextSerial++, group, Clamp01(volume), Now() + clip.length() / pitch};
    if (s.device) {
        if (Mix_Chunk* chunk = DeviceChunk(clip, pitch)) {
            Mix_Volume(ch, ToMixVolume(s.master * s.groupVolume[GroupIndex(group)] * c.volume));
            if (Mix_PlayChannel(ch, chunk, 0) < 0) Log::Warning("Audio clip '{}' did not play: {}", clip.name(), Mix_GetError());
        }
    }
    Record({AudioPlayRecord::Kind::Effect, clip.name(), group, c.volume, pitch, false, 0.f, Now()});
    return {ch, c.serial};
}

bool Audio::IsPlaying(AudioVoice voice) {
    const State& s = S();
    // The range check must come before the lookup; it turns away default handles (-1) and the
    // music channel.
    if (!s.initialised || voice.channel <= kMusicChannel || voice.channel > s.settings.effectVoices) return false;
    return s.channels[static_cast<size_t>(voice.channel)].serial == voice.serial && ChannelBusy(voice.channel);
}

void Audio::SetVoiceVolume(AudioVoice voice, float volume) {
    State& s = S();
    if (!IsPlaying(voice)) return;
    Channel& c = s.channels[static_cast<size_t>(voice.channel)];
    c.volume = Clamp01(volume);
    if (s.device) Mix_Volume(voice.channel, ToMixVolume(s.master * s.groupVolume[GroupIndex(c.group)] * c.volume));
}

void Audio::StopVoice(AudioVoice voice) {
    State& s = S();
    if (!IsPlaying(voice)) return;
    // An end time in the past frees the voice when no mixer is there to ask.
    s.channels[static_cast<size_t>(voice.channel)].endTime = 0.0;
    if (s.device) Mix_HaltChannel(voice.channel);
}

void Audio::StopAllEffects() {
    State& s = S();
    if (!s.initialised) return;
    for (int ch = 1; ch <= s.settings.effectVoices; ++ch) {
        s.channels[static_cast<size_t>(ch)].endTime = 0.0;
        if (s.device) Mix_HaltChannel(ch);
    }
}

int Audio::ChannelCount() { return S().initialised ? S().settings.effectVoices : 0; }

float Audio::PlayMusic(const AudioClip& clip, bool loop, float volume, float fadeSeconds) {
    State& s = S();
    if (!s.initialised) {
        Log::Error("Music '{}' played before the audio was initialised", clip.name());
        return 0.f;
    }
    s.musicVolume = Clamp01(volume);
    s.musicName = clip.name();
    Channel& c = s.channels[kMusicChannel];
    // An infinite end time keeps looping music busy until StopMusic or another track replaces it.
    c = Channel{s.nextSerial++, AudioGroup::Effects, s.musicVolume, loop ? kForever : Now() + clip.length()};
    const float fade = std::max(fadeSeconds, 0.f);
    if (s.device) {
        if (Mix_Chunk* chunk = DeviceChunk(clip, 1.f)) {
            // Set before the fade starts, because SDL_mixer fades up to the volume the channel has
            // at that moment.
            Mix_Volume(kMusicChannel, ToMixVolume(s.master * s.musicVolume));
            const int ms = static_cast<int>(fade * 1000.f);
            if (Mix_FadeInChannel(kMusicChannel, chunk, loop ? -1 : 0, ms) < 0)
                Log::Warning("Music '{}' did not play: {}", clip.name(), Mix_GetError());
        }
    }
    Record({AudioPlayRecord::Kind::Music, clip.name(), AudioGroup::Effects, s.musicVolume, 1.f, loop, fade, Now()});
    return clip.length();
}

void Audio::StopMusic(float fadeSeconds) {
    State& s = S();
    if (!s.initialised) return;
    const float fade = std::max(fadeSeconds, 0.f);
    Channel& c = s.channels[kMusicChannel];
    // A fade can bring the end forward but never delay it: with 1 second left, a 3 second fade
    // still ends in 1. For a loop, infinity becomes now plus the fade.
    c.endTime = std::min(c.endTime, Now() + fade);
    if (s.device) {
        if (fade > 0.f) Mix_FadeOutChannel(kMusicChannel, static_cast<int>(fade * 1000.f));
        else Mix_HaltChannel(kMusicChannel);
    }
}

void Audio::SetMusicVolume(float volume) {
    S().musicVolume = Clamp01(volume);
    ApplyVolumes();
}

float Audio::MusicVolume() { return S().musicVolume; }
bool Audio::IsMusicPlaying() { return S().initialised && ChannelBusy(kMusicChannel); }
const std::string& Audio::CurrentMusicName() { return S().musicName; }

void Audio::SetMasterVolume(float volume) {
    S().master = Clamp01(volume);
    ApplyVolumes();
}

float Audio::MasterVolume() { return S().master; }

void Audio::SetGroupVolume(AudioGroup group, float volume) {
    S().groupVolume[GroupIndex(group)] = Clamp01(volume);
    ApplyVolumes();
}

float Audio::GroupVolume(AudioGroup group) { return S().groupVolume[GroupIndex(group)]; }

void Audio::SetGroupPitch(AudioGroup group, float pitch) {
    // The lower bound keeps the division in PlayEffect away from zero. Voices already playing keep
    // the pitch they started with.
    S().groupPitch[GroupIndex(group)] = std::isfinite(pitch) ? std::clamp(pitch, 0.1f, 10.f) : 1.f;
}

float Audio::GroupPitch(AudioGroup group) { return S().groupPitch[GroupIndex(group)]; }

// Recomputes each channel from the stored factors, so repeated changes don't accumulate. Music
// takes the master and its own volume, with no group factor.
void Audio::ApplyVolumes() {
    const State& s = S();
    if (!s.device) return;
    Mix_Volume(kMusicChannel, ToMixVolume(s.master * s.musicVolume));
    for (int ch = 1; ch <= s.settings.effectVoices; ++ch) {
        const Channel& c = s.channels[static_cast<size_t>(ch)];
        Mix_Volume(ch, ToMixVolume(s.master * s.groupVolume[GroupIndex(c.group)] * c.volume));
    }
}

const std::deque<AudioPlayRecord>& Audio::PlayLog() { return S().log; }
void Audio::ClearPlayLog() { S().log.clear(); }

void Audio::Record(AudioPlayRecord record) {
    auto& log = S().log;
    log.push_back(std::move(record));
    // Each call adds one record, so dropping one is enough to hold the limit.
    if (log.size() > kPlayLogLimit) log.pop_front();
}

}  // namespace eng
