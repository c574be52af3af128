/*
 * Plays named music and effects by looking the name up in lists read lazily from the catalogue,
 * picking a file variant and passing it to the engine's audio output. Init must run first, since
 * it opens the output and makes the channels; without them the play calls return 0. Music goes
 * through the CrossFade routine on a single channel, effects through a pool in which each channel
 * tracks its own voices. The Volume members hold no number: reading asks the player's settings,
 * writing pushes to the channels.
 */
#include "game/ui/AudioManager.h"

#include "engine/app/App.h"
#include "engine/core/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/SpawnPersistent.h"
#include "game/core/OvoExtensions.h"
#include "game/data/SettingManager.h"
#include "game/data/UserData.h"
#include "game/play/MarketingMode.h"

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

// The folder the clips live in: the open output's, else the project's assets.
std::filesystem::path AudioFolder() {
    if (eng::Audio::IsInitialised()) return eng::Audio::AudioDir();
    const eng::App* app = eng::App::CurrentOrNull();
    return std::filesystem::path(app ? app->options().assetsDir : "assets") / "audio";
}

// Null while there is no user data; the switch readers then fall back to the defaults in
// SettingData.
const SettingManager* Settings() {
    const UserData* userData = UserData::Instance();
    return userData ? userData->settingManager.Get() : nullptr;
}

}  // namespace

// The value goes to the channels and is not kept here, so after `musicVolume = 0.5f` a read still
// gives 1 or 0 from the switch.
AudioManager::Volume& AudioManager::Volume::operator=(float value) {
    if (of == Of::Music) {
        owner->WriteMusicVolume(value);
    } else {
        owner->WriteSoundVolume(value);
    }
    return *this;
}

AudioManager::Volume::operator float() const {
    return of == Of::Music ? owner->ReadMusicSwitch() : owner->ReadSoundSwitch();
}

AudioManager* AudioManager::Spawn() { return SpawnPersistent<AudioManager>(kResourcePath); }

void AudioManager::Init() {
    if (!eng::Audio::IsInitialised()) {
        // Nobody opened the output yet: open it as the app runs (headless opens no device).
        eng::App* app = eng::App::CurrentOrNull();
        eng::AudioSettings settings;
        // Without a running app the output is opened headless.
        settings.headless = app ? app->options().headless : true;
        settings.audioDir = AudioFolder();
        eng::Audio::Init(settings);
        // The shutdown hook is added only when the output was opened here; one opened elsewhere is
        // left to its opener.
        if (app) app->AddShutdownHook([] { eng::Audio::Shutdown(); });
    }
    CreateChannels();
    // These are not self-assignments: the right side reads the player's switch and the left side
    // writes it to the channels. They must follow CreateChannels, because the sound write walks
    // the pool.
    musicVolume = static_cast<float>(musicVolume);
    soundVolume = static_cast<float>(soundVolume);
}

void AudioManager::CreateChannels() {
    // Tested apart from the effect pool, so a later Init can still add the music channel once
    // marketing mode is off.
    if (!musicSource && !MarketingMode::MarketingOn()) {
        musicSource = eng::Ref<eng::GameObject>(
            &eng::World::Current().CreateGameObject("MusicSource", nullptr, &gameObject().transform()));
    }
    // A filled pool is kept, so a repeated Init leaves 20 channels and does not add another 20.
    if (!soundSources.empty()) return;
    soundSources.reserve(kSoundChannelCount);
    for (int i = 1; i <= kSoundChannelCount; ++i) {
        eng::GameObject& source =
            eng::World::Current().CreateGameObject("SoundSource" + std::to_string(i), nullptr, &gameObject().transform());
        soundSources.push_back(SoundChannel{eng::Ref<eng::GameObject>(&source)});
    }
}

float AudioManager::ReadMusicSwitch() const {
    const SettingManager* settings = Settings();
    return (settings ? settings->enableMusic() : SettingData{}.enableMusic) ? 1.f : 0.f;
}

float AudioManager::ReadSoundSwitch() const {
    const SettingManager* settings = Settings();
    return (settings ? settings->enableSoundFx() : SettingData{}.enableSoundFx) ? 1.f : 0.f;
}

void AudioManager::WriteMusicVolume(float value) {
    if (musicSource) eng::Audio::SetMusicVolume(value);
}

// The volume is stored for voices started later and also applied to those already playing, so
// flipping the switch is heard at once.
void AudioManager::WriteSoundVolume(float value) {
    for (SoundChannel& channel : soundSources) {
        channel.volume = value;
        for (const eng::AudioVoice voice : channel.voices) eng::Audio::SetVoiceVolume(voice, value);
    }
}

float AudioManager::PlayMusic(const std::string& musicName) {
    if (musicName == currentMusic) return 0.f;
    // Recorded before the lookup, so repeating an unknown name returns 0 at the check above
    // without another search.
    currentMusic = musicName;
    const MusicTrack* track = GetMusicByName(musicName);
    if (!track || track->clips.empty()) {
        WarnUnknown("music", musicName);
        return 0.f;
    }
    std::shared_ptr<eng::AudioClip> clip = PickClip(track->clips);
    if (!clip || !musicSource) return 0.f;
    // Read before the clip is moved into the routine, since `clip` is empty afterwards.
    const float length = clip->length();
    eng::StartRoutine(*this, CrossFade(std::move(clip)));
    return length;
}

// Runs as a coroutine that gives up control at each co_yield and resumes in a later frame. `to` is
// taken by value so that the routine owns its clip across those pauses.
eng::Routine AudioManager::CrossFade(std::shared_ptr<eng::AudioClip> to) {
    if (!musicSource) co_return;
    // Volumes run over the whole fade (not a fraction of it), so the track neither jumps nor
    // stays quiet at the ends; unscaled time, so fades run while the game is paused.
    if (musicClip) {
        // With frames of 0.05 s the factors are 1 and 0.5, then the loop ends. musicVolume is read
        // anew on each pass, so a switch flipped during the fade takes effect.
        for (float remaining = kFadeOutSeconds; remaining > 0.f; remaining -= eng::Time::unscaledDeltaTime()) {
            eng::Audio::SetMusicVolume(remaining / kFadeOutSeconds * musicVolume);
            co_yield nullptr;
        }
    }
    // The member keeps the clip alive after the routine and its own `to` are gone.
    musicClip = to;
    // A null target means fade to silence: the old track has been faded out and is now stopped.
    if (!to) {
        StopMusic();
        co_return;
    }
    // Started at volume 0 so that the loop below raises it from silence.
    eng::Audio::PlayMusic(*to, true, 0.f);
    for (float elapsed = 0.f; elapsed < kFadeInSeconds; elapsed += eng::Time::unscaledDeltaTime()) {
        eng::Audio::SetMusicVolume(elapsed / kFadeInSeconds * musicVolume);
        co_yield nullptr;
    }
    // The loop stops short of full volume: with frames of 0.15 s it sets 0 and then half. This
    // line sets the final level.
    eng::Audio::SetMusicVolume(musicVolume);
}

void AudioManager::StopMusic() {
    if (musicSource) eng::Audio::StopMusic();
}

float AudioManager::PlaySound(const std::string& soundName, bool femaleMix) {
    const Sound* sound = GetSoundByName(soundName);
    if (!sound || sound->clips.empty()) {
        WarnUnknown("sound", soundName);
        return 0.f;
    }
    const std::shared_ptr<eng::AudioClip> clip = PickClip(sound->clips);
    return clip ? PlaySound(*clip, femaleMix) : 0.f;
}

float AudioManager::PlaySound(const eng::AudioClip& clip, bool femaleMix) {
    // The pool is empty until Init has run, and ChooseChannel relies on at least one channel being
    // there.
    if (soundSources.empty() || !eng::Audio::IsInitialised()) return 0.f;
    SoundChannel& channel = ChooseChannel(femaleMix);
    // With the sound switch off the voice still starts, at volume 0, so it can become audible if
    // the switch is turned on while it plays.
    channel.voices.push_back(eng::Audio::PlayEffect(clip, channel.group, channel.volume));
    return clip.length();
}

AudioManager::SoundChannel& AudioManager::ChooseChannel(bool femaleMix) {
    for (SoundChannel& channel : soundSources) {
        if (channel.IsPlaying()) continue;
        // Set at every choice of a free channel, so one last used for the female mix returns to
        // the Effects group for an ordinary sound.
        channel.group = femaleMix ? audioMixerGroup : eng::AudioGroup::Effects;
        return channel;
    }
    // All busy: layered onto the first, whose routing stays as it is.
    return soundSources.front();
}

// Drops finished voices before answering, so asking also tidies the list; this is how a channel
// becomes free again.
bool AudioManager::SoundChannel::IsPlaying() {
    std::erase_if(voices, [](const eng::AudioVoice v) { return !eng::Audio::IsPlaying(v); });
    return !voices.empty();
}

void AudioManager::StopSound() {
    for (SoundChannel& channel : soundSources) {
        for (const eng::AudioVoice voice : channel.voices) eng::Audio::StopVoice(voice);
        // Emptying the list makes the channel free for the next sound straight away.
        channel.voices.clear();
    }
}

// The pointer leads into `musics`, so it must not be kept across a change to that list.
const AudioManager::MusicTrack* AudioManager::GetMusicByName(const std::string& name) {
    EnsureCatalogue();
    const auto it = std::find_if(musics.begin(), musics.end(), [&](const MusicTrack& m) { return m.name == name; });
    return it == musics.end() ? nullptr : &*it;
}

const AudioManager::Sound* AudioManager::GetSoundByName(const std::string& fullName) {
    EnsureCatalogue();
    const auto it = std::find_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.name == fullName; });
    return it == sounds.end() ? nullptr : &*it;
}

void AudioManager::EnsureCatalogue() {
    if (catalogueRead) return;
    // Set before loading, so a catalogue that cannot be read is tried once and not again at every
    // lookup.
    catalogueRead = true;
    // Filling either list by hand is enough to skip the catalogue for both.
    if (!musics.empty() || !sounds.empty()) return;  // set by hand (tests, tools)
    const std::optional<eng::AudioCatalog> catalogue = eng::AudioCatalog::Load(AudioFolder() / "catalog.json");
    if (!catalogue) return;
    using Kind = eng::AudioCatalog::Kind;
    for (const eng::AudioCatalogEntry& e : catalogue->Entries(Kind::Music)) musics.push_back({e.name, e.files});
    // The game's sounds first, then the clips the animations name: a sound wins a shared name.
    for (const Kind kind : {Kind::Sound, Kind::Clip})
        for (const eng::AudioCatalogEntry& e : catalogue->Entries(kind)) sounds.push_back({e.name, e.files});
}

// Expects a non-empty list; both callers rule out an empty one first.
std::shared_ptr<eng::AudioClip> AudioManager::PickClip(const std::vector<std::string>& clips) {
    if (!eng::Audio::IsInitialised()) return nullptr;
    return eng::Audio::LoadClip(OvoExtensions::GetRandom(clips));
}

// The key joins kind and name, so "music:Intro" and "sound:Intro" each get their own warning.
void AudioManager::WarnUnknown(const std::string& kind, const std::string& name) {
    // Once per name: a missing footstep would otherwise fill the log at every step.
    if (!warnedNames.insert(kind + ":" + name).second) return;
    eng::Log::Warning("AudioManager: no " + kind + " named '" + name + "'; nothing played");
}

}  // namespace game
