#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

namespace game {

// Plays the game's music and sound effects, by name. Lives on a kept-across-scenes object for the
// whole run (`Spawn()` makes it from "Managers/AudioManager"); the data loader calls `Init` once the
// settings are loaded. Everybody else calls `AudioManager::Instance()->PlaySound("BtnClick")`.
//
// The names are those of assets/audio/catalog.json, read when first needed: its music tracks, its
// game sounds and the clips the animations name, each a list of file variants of which every play
// picks one at random. One looping music channel cross-fades between tracks; a fixed pool of 20
// effect channels plays one-shots (the female voice mix is a second output group). The player's
// music and sound switches read as volume 1 or 0; the settings write `musicVolume`/`soundVolume`
// when the player flips them. An unknown name plays nothing, returns 0 and warns once.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr const char* kResourcePath = "Managers/AudioManager";
    static constexpr int kSoundChannelCount = 20;
    static constexpr float kFadeOutSeconds = 0.1f;
    static constexpr float kFadeInSeconds = 0.3f;

    struct MusicTrack {
        std::string name;
        std::vector<std::string> clips;  // clip file names under the audio folder
    };
    struct Sound {
        std::string name;
        std::vector<std::string> clips;
    };

    // A volume that reads from the player's switch and writes to the channels:
    // `audio.musicVolume = 0.f` mutes the music channel; `float v = audio.musicVolume` is 1 when the
    // music switch is on, 0 when it is off.
    class Volume {
    public:
        enum class Of { Music, Sound };
        Volume(AudioManager& owner, Of of) : owner(&owner), of(of) {}
        Volume(const Volume&) = delete;
        Volume& operator=(float value);
        Volume& operator=(const Volume& other) { return *this = static_cast<float>(other); }
        operator float() const;  // NOLINT: reads like the plain number it stands for

    private:
        AudioManager* owner;
        Of of;
    };

    // The output group for sounds played with `femaleMix`.
    eng::AudioGroup audioMixerGroup = eng::AudioGroup::FemaleVoice;
    // Filled from the catalogue when first needed, unless set beforehand.
    std::vector<MusicTrack> musics;
    std::vector<Sound> sounds;
    // The name of the track last asked for (even one that does not exist).
    std::string currentMusic;
    Volume musicVolume{*this, Volume::Of::Music};
    Volume soundVolume{*this, Volume::Of::Sound};

    AudioManager() = default;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // A copy of the authored manager kept across scene loads; none when it cannot be loaded.
    [[nodiscard]] static AudioManager* Spawn();

    // Opens the sound output if nobody has, creates the channels once and applies the player's
    // sound and music switches; safe to repeat (the data loader calls it again after a cloud
    // restore). No music channel is made while marketing mode is on.
    virtual void Init();
    // Cross-fades to a random variant of the named track and returns its length in seconds; 0
    // when nothing was started: the name is the one asked for last (the track goes on), it has no
    // track, or there is no music channel.
    virtual float PlayMusic(const std::string& musicName);
    // Plays a random variant of the named sound (or animation clip) once, in the female voice mix
    // when `femaleMix`, and returns its length, also when the sound switch is off (callers time
    // things by it). 0 when nothing was started.
    virtual float PlaySound(const std::string& soundName, bool femaleMix = false);
    // The same for a given clip.
    float PlaySound(const eng::AudioClip& clip, bool femaleMix = false);
    // Stops the music channel; asking again for the track last asked for still plays nothing.
    virtual void StopMusic();
    // Stops every effect channel.
    void StopSound();

    // The first entry with exactly this name, or null.
    [[nodiscard]] const MusicTrack* GetMusicByName(const std::string& name);
    [[nodiscard]] const Sound* GetSoundByName(const std::string& fullName);

    [[nodiscard]] bool HasMusicChannel() const { return static_cast<bool>(musicSource); }
    [[nodiscard]] int SoundChannelCount() const { return static_cast<int>(soundSources.size()); }

private:
    // One effect channel: its object, its routing and volume, and what it is playing (several
    // voices when sounds were layered onto it).
    struct SoundChannel {
        eng::Ref<eng::GameObject> source;
        eng::AudioGroup group = eng::AudioGroup::Effects;
        float volume = 1.f;
        std::vector<eng::AudioVoice> voices;
        [[nodiscard]] bool IsPlaying();
    };

    [[nodiscard]] float ReadMusicSwitch() const;
    [[nodiscard]] float ReadSoundSwitch() const;
    void WriteMusicVolume(float value);
    void WriteSoundVolume(float value);
    void EnsureCatalogue();
    void CreateChannels();
    [[nodiscard]] SoundChannel& ChooseChannel(bool femaleMix);
    [[nodiscard]] std::shared_ptr<eng::AudioClip> PickClip(const std::vector<std::string>& clips);
    void WarnUnknown(const std::string& kind, const std::string& name);
    eng::Routine CrossFade(std::shared_ptr<eng::AudioClip> to);

    eng::Ref<eng::GameObject> musicSource;
    std::shared_ptr<eng::AudioClip> musicClip;
    std::vector<SoundChannel> soundSources;
    bool catalogueRead = false;
    std::set<std::string> warnedNames;
};

}  // namespace game
