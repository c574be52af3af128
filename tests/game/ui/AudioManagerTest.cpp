// The audio manager over the headless output: variants by the seeded generator, the music
// cross-fade, the 20-channel effect pool with the female voice mix, the player's two switches,
// and names that do not exist.

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/data/DataPersistent.h"
#include "game/data/SettingManager.h"
#include "game/data/UserData.h"
#include "game/play/MarketingMode.h"
#include "game/ui/AudioManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

using eng::Audio;
using eng::AudioPlayRecord;

// One frame is 0.02 s, so 5 frames make 0.1 s and 30 make 0.6 s.
constexpr float kFrame = 1.f / 50.f;

class AudioManagerTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The data path is shared by the whole process. It is saved here and put back in TearDown,
        // or later tests would go on using this test's folder. It must be set before the settings
        // are loaded.
        previousFolder = DataPersistent::PersistentDataPath();
        DataPersistent::SetPersistentDataPath(dataDir().string());
        eng::GameObject& data = world().CreateGameObject("UserData");
        settings = &data.AddComponent<SettingManager>();
        data.AddComponent<UserData>().settingManager = eng::Ref<SettingManager>(settings);
        settings->Load();
    }
    void TearDown() override {
        // Runs even when an assertion ended the test early, so marketing mode cannot leak into the
        // next one.
        MarketingMode::Set(false);
        DataPersistent::SetPersistentDataPath(previousFolder);
        TestWorld::TearDown();
    }

    // Clears both logs after Init, so tests count just what they cause themselves. Switches and
    // marketing mode have to be set before this call if Init is to see them.
    AudioManager& MakeAudio() {
        AudioManager& audio = world().CreateGameObject("AudioManager").AddComponent<AudioManager>();
        audio.Init();
        Audio::ClearPlayLog();
        log.Clear();
        return audio;
    }
    // Returns copies in the order of playing, so a result stays valid after the play log is
    // cleared.
    static std::vector<AudioPlayRecord> Plays(AudioPlayRecord::Kind kind) {
        std::vector<AudioPlayRecord> out;
        for (const AudioPlayRecord& r : Audio::PlayLog())
            if (r.kind == kind) out.push_back(r);
        return out;
    }
    static std::vector<std::string> EffectClips() {
        std::vector<std::string> out;
        for (const AudioPlayRecord& r : Plays(AudioPlayRecord::Kind::Effect)) out.push_back(r.clip);
        return out;
    }

    SettingManager* settings = nullptr;

private:
    std::string previousFolder;
};

TEST_F(AudioManagerTest, InitMakesTheChannelsOnceAndFindsTheCatalogueNames) {
    AudioManager& audio = MakeAudio();
    // MakeAudio has already called Init. A second call must not add children: 1 music source and
    // 20 sound sources make 21.
    audio.Init();
    EXPECT_TRUE(audio.HasMusicChannel());
    EXPECT_EQ(audio.SoundChannelCount(), 20);
    std::vector<std::string> children;
    for (eng::Transform* child : audio.gameObject().transform().Children()) children.push_back(child->gameObject().name());
    ASSERT_EQ(children.size(), 21u);
    EXPECT_EQ(children.front(), "MusicSource");
    EXPECT_EQ(children[1], "SoundSource1");
    EXPECT_EQ(children.back(), "SoundSource20");

    for (const char* music : {"main_menu", "GameMain", "GameBegin", "GameAngryMusic"})
        EXPECT_NE(audio.GetMusicByName(music), nullptr) << music;
    for (const char* sound : {"BtnClick", "BtnClose", "Button_Click", "OpenPopup", "UnlockSkin", "GameWin", "GameLose",
                              "CatchPlayer", "PlayerKeuBiBat", "PlayerYes", "ToaXeLua", "SetupTrap", "footstep"})
        EXPECT_NE(audio.GetSoundByName(sound), nullptr) << sound;
    EXPECT_EQ(audio.GetSoundByName("btnclick"), nullptr) << "names are case-sensitive";
}

TEST_F(AudioManagerTest, EveryPlayPicksAVariantFromTheSeededGenerator) {
    AudioManager& audio = MakeAudio();
    const AudioManager::Sound* yes = audio.GetSoundByName("PlayerYes");
    ASSERT_NE(yes, nullptr);
    ASSERT_EQ(yes->clips.size(), 2u);

    // Stopping after each play frees the channel again, so the twenty plays do not pile up, and
    // the log is cleared first so that a run returns only its own clips.
    auto playTwenty = [&] {
        Audio::ClearPlayLog();
        for (int i = 0; i < 20; ++i) {
            EXPECT_GT(audio.PlaySound("PlayerYes"), 0.f);
            audio.StopSound();
        }
        return EffectClips();
    };
    eng::Random::InitState(1234);
    const std::vector<std::string> first = playTwenty();
    eng::Random::InitState(1234);
    EXPECT_EQ(playTwenty(), first) << "the same seed replays the same variants";
    const std::set<std::string> variants(first.begin(), first.end());
    // The seed is fixed, so this gives the same result in every run and does not depend on luck.
    EXPECT_EQ(variants.size(), 2u) << "both variants come up in twenty plays";
    for (const std::string& clip : variants)
        EXPECT_TRUE(clip == Audio::LoadClip(yes->clips[0])->name() || clip == Audio::LoadClip(yes->clips[1])->name()) << clip;
}

TEST_F(AudioManagerTest, MusicCrossFadesBetweenTracks) {
    AudioManager& audio = MakeAudio();
    const float length = audio.PlayMusic("GameMain");
    EXPECT_NEAR(length, 17.143f, 0.01f);
    ASSERT_EQ(Plays(AudioPlayRecord::Kind::Music).size(), 1u) << "nothing to fade out: starts at once";
    EXPECT_TRUE(Plays(AudioPlayRecord::Kind::Music)[0].loop);
    // The track has started but its fade-in has not, as no frame has run yet.
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.f);

    Step(5, kFrame);  // 0.1 s of the 0.3 s fade-in
    EXPECT_NEAR(Audio::MusicVolume(), 1.f / 3.f, 0.01f);
    // Brings the total to 0.4 s, past the end of the 0.3 s fade-in.
    Step(15, kFrame);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1.f);

    const std::string gameMain = Audio::CurrentMusicName();
    EXPECT_GT(audio.PlayMusic("GameBegin"), 0.f);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1.f) << "the fade-out starts from full volume";
    // Two frames are 0.04 s. A volume of 0.6 after that means a fade-out of 0.1 s: 1 - 0.04 / 0.1
    // = 0.6.
    Step(2, kFrame);
    EXPECT_NEAR(Audio::MusicVolume(), 0.6f, 0.01f);
    EXPECT_EQ(Audio::CurrentMusicName(), gameMain) << "the old track plays while it fades out";
    // Now 0.12 s have passed, so the fade-out is over and the new track has taken its place.
    Step(4, kFrame);
    EXPECT_NE(Audio::CurrentMusicName(), gameMain);
    EXPECT_EQ(Plays(AudioPlayRecord::Kind::Music).size(), 2u);
    Step(20, kFrame);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1.f);

    // Two asks in one frame: both fades run, the later one's track is the one left playing.
    EXPECT_GT(audio.PlayMusic("GameAngryMusic"), 0.f);
    EXPECT_GT(audio.PlayMusic("main_menu"), 0.f);
    // 0.6 s leave room for the fade-out of 0.1 s and the fade-in of 0.3 s.
    Step(30, kFrame);
    EXPECT_EQ(Audio::CurrentMusicName(), Audio::LoadClip(audio.GetMusicByName("main_menu")->clips[0])->name());
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1.f);
}

TEST_F(AudioManagerTest, AskingForTheSameOrAMissingTrackStartsNothing) {
    AudioManager& audio = MakeAudio();
    EXPECT_GT(audio.PlayMusic("main_menu"), 0.f);
    Step(20, kFrame);
    // A return of 0 means that nothing was started; otherwise the length of the track is returned.
    EXPECT_EQ(audio.PlayMusic("main_menu"), 0.f) << "the playing track goes on";
    audio.StopMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    // The manager compares names and does not look at whether music is sounding, so after
    // StopMusic the same name stays silent.
    EXPECT_EQ(audio.PlayMusic("main_menu"), 0.f) << "stopping does not forget the name";

    EXPECT_EQ(audio.PlayMusic("NoSuchTrack"), 0.f);
    EXPECT_EQ(audio.PlayMusic("NoSuchTrack"), 0.f);
    // A missing name is remembered like a real one. That is why main_menu counts as new again in
    // the next call.
    EXPECT_EQ(audio.currentMusic, "NoSuchTrack");
    EXPECT_GT(audio.PlayMusic("main_menu"), 0.f) << "another name was asked for in between";
    Step(30, kFrame);
    // The two successful asks for main_menu; the refused and missing ones left no record.
    EXPECT_EQ(Plays(AudioPlayRecord::Kind::Music).size(), 2u);
}

TEST_F(AudioManagerTest, UnknownNamesPlayNothingAndWarnOnce) {
    AudioManager& audio = MakeAudio();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.PlaySound("NoSuchSound"), 0.f);
        EXPECT_EQ(audio.PlaySound(""), 0.f);
    }
    EXPECT_TRUE(Audio::PlayLog().empty());
    // Six calls with two different names give two warnings, so the warning comes once for each
    // name.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no sound named 'NoSuchSound'"));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);

    // An entry without clips and one whose file cannot be loaded both return 0 and leave no play
    // record, even though their names are found.
    audio.sounds.push_back({"Empty", {}});
    EXPECT_EQ(audio.PlaySound("Empty"), 0.f);
    audio.sounds.push_back({"BadFile", {"no_such_file.wav"}});
    EXPECT_EQ(audio.PlaySound("BadFile"), 0.f);
    EXPECT_TRUE(Audio::PlayLog().empty());
}

TEST_F(AudioManagerTest, TwentyOneOverlappingSoundsLayerTheLastOntoTheFirstChannel) {
    AudioManager& audio = MakeAudio();
    // No frame runs in between, so all 20 channels are still busy when the next sound is asked
    // for.
    for (int i = 0; i < 20; ++i) ASSERT_GT(audio.PlaySound("GameWin"), 0.f);
    // Asks for the female voice mix but lands on the first channel, which is still playing
    // GameWin. Changing its group would reroute that sound as well, so the record shows Effects.
    EXPECT_GT(audio.PlaySound("PlayerYes", true), 0.f);
    std::vector<AudioPlayRecord> plays = Plays(AudioPlayRecord::Kind::Effect);
    ASSERT_EQ(plays.size(), 21u);
    EXPECT_EQ(plays.back().group, eng::AudioGroup::Effects) << "the first channel keeps its routing";

    audio.StopSound();
    Audio::ClearPlayLog();
    // After StopSound the channels are free, so the flag decides the group again for each play.
    EXPECT_GT(audio.PlaySound("PlayerYes", true), 0.f);
    EXPECT_GT(audio.PlaySound("GameWin", false), 0.f);
    plays = Plays(AudioPlayRecord::Kind::Effect);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].group, eng::AudioGroup::FemaleVoice);
    EXPECT_EQ(plays[1].group, eng::AudioGroup::Effects);
}

TEST_F(AudioManagerTest, SwitchesMuteAndUnmuteMusicAndSounds) {
    // Set before the manager exists, to check that Init takes over switches that are already off.
    settings->SetEnableMusic(false);
    settings->SetEnableSoundFx(false);
    AudioManager& audio = MakeAudio();
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.f);
    EXPECT_FLOAT_EQ(audio.soundVolume, 0.f);

    EXPECT_GT(audio.PlaySound("BtnClick"), 0.f) << "a muted sound still reports its length";
    ASSERT_EQ(Plays(AudioPlayRecord::Kind::Effect).size(), 1u);
    // The play is recorded with volume 0, so muting does not skip the sound.
    EXPECT_FLOAT_EQ(Plays(AudioPlayRecord::Kind::Effect)[0].volume, 0.f);
    EXPECT_GT(audio.PlayMusic("GameMain"), 0.f);
    // Longer than the fade-in, so the zero volume comes from the switch and not from a fade that
    // is still under way.
    Step(30, kFrame);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.f);

    // The player flips both switches in the settings popup.
    settings->SetEnableMusic(true);
    settings->SetEnableSoundFx(true);
    // No frame was stepped since the switch changed, so the new volume applies at once, and to the
    // track that was already running silently.
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1.f);
    EXPECT_FLOAT_EQ(audio.soundVolume, 1.f);
    EXPECT_GT(audio.PlaySound("BtnClick"), 0.f);
    EXPECT_FLOAT_EQ(Plays(AudioPlayRecord::Kind::Effect).back().volume, 1.f);

    settings->SetEnableMusic(false);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.f);
}

TEST_F(AudioManagerTest, MarketingModeAtFirstInitLeavesOutTheMusicChannel) {
    // Must come before MakeAudio, because the first Init decides whether a music channel is made.
    MarketingMode::Set(true);
    AudioManager& audio = MakeAudio();
    EXPECT_FALSE(audio.HasMusicChannel());
    EXPECT_EQ(audio.SoundChannelCount(), 20);
    EXPECT_EQ(audio.PlayMusic("GameMain"), 0.f);
    // Gives a delayed start the time to show up; with no music channel nothing may be recorded,
    // while sounds still play.
    Step(30, kFrame);
    EXPECT_TRUE(Plays(AudioPlayRecord::Kind::Music).empty());
    EXPECT_GT(audio.PlaySound("BtnClick"), 0.f);
}

}  // namespace
}  // namespace game::test
