/*
 * Exercises the static Audio interface on two backends: headless, which has no device, and SDL's
 * dummy driver, which runs real mixer code. Playback tests choose a backend, load clips by name
 * from the asset folder, then step engine time by hand and check voices, music and the play log.
 * Catalogue tests parse the JSON directly and ask it for names. Error tests count lines in the
 * captured log. Audio's state is static, so the fixture shuts it down after every test.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestWorld.h"

using testing_support::ScopedEnv;

namespace {

using eng::Audio;
using eng::AudioCatalog;
using eng::AudioGroup;

const std::filesystem::path kAudioDir = std::filesystem::path(PRANKSTER_ASSETS_DIR) / "audio";

class AudioTest : public testing_support::TestWorld {
protected:
    void TearDown() override {
        // Audio is static state, so sounds left playing must not reach the next test. It goes down
        // while the base fixture's world still exists, and the base part is torn down last.
        Audio::Shutdown();
        TestWorld::TearDown();
    }
    // The voice count sets how many effects can sound at once; a test passes a small number to
    // fill them all with a few calls.
    void InitHeadless(int voices = 32) { Audio::Init({.headless = true, .audioDir = kAudioDir, .effectVoices = voices}); }
    // A device on SDL's dummy driver: real mixer code, no sound card.
    void InitDummyDevice() {
        // The variable has to be set while Init opens the device, so this object lives to the end
        // of the method.
        ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
        Audio::Init({.headless = false, .audioDir = kAudioDir});
        // A fatal assertion leaves only this helper; the calling test carries on to its own
        // checks.
        ASSERT_TRUE(Audio::HasDevice());
    }
    // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. A
    // failed load therefore returns null, and callers assert on the result before they dereference
    // it.
    std::shared_ptr<eng::AudioClip> Clip(const std::string& name) {
        auto clip = Audio::LoadClip(name);
        EXPECT_NE(clip, nullptr) << name;
        return clip;
    }
};

// Every name the game plays must have files that load, make sound, and (for music) last as long
// as the catalogue says, in both the headless reading and the device's decoding.
TEST_F(AudioTest, EveryCatalogueNameResolvesToAudibleClips) {
    // The skip returns from the test, so a checkout without the generated catalogue is reported as
    // skipped, not failed.
    if (!std::filesystem::exists(kAudioDir / "catalog.json")) GTEST_SKIP() << "assets/audio/catalog.json not made yet";
    const auto catalog = AudioCatalog::Load(kAudioDir / "catalog.json");
    ASSERT_TRUE(catalog.has_value());
    // Both backends get the same catalogue. Each pass ends with Shutdown, so the second Init
    // starts afresh and the clips are loaded again by the other backend.
    for (const bool headless : {true, false}) {
        if (headless) InitHeadless();
        else InitDummyDevice();
        for (const auto kind : {AudioCatalog::Kind::Music, AudioCatalog::Kind::Sound, AudioCatalog::Kind::Clip}) {
            for (const auto& entry : catalog->Entries(kind)) {
                SCOPED_TRACE((headless ? "headless " : "device ") + entry.name);
                EXPECT_FALSE(entry.files.empty());
                for (const auto& file : entry.files) {
                    const auto clip = Audio::LoadClip(file);
                    // Fatal, because the next checks dereference the clip.
                    ASSERT_NE(clip, nullptr) << file;
                    EXPECT_GT(clip->length(), 0.02f) << file;
                    EXPECT_GT(clip->peak(), 0.05f) << file << " is (nearly) silent";
                    if (kind == AudioCatalog::Kind::Music) {
                        // Only music is compared with a catalogue length. An entry of 12 s accepts
                        // a clip from 11.95 to 12.05 s.
                        EXPECT_NEAR(clip->length(), entry.length, 0.05f) << file;
                    }
                }
            }
        }
        Audio::Shutdown();
    }
}

// Find answers null for a name it does not hold, so a name dropped or respelled in the catalogue
// fails here with that name in the message.
TEST_F(AudioTest, GameSoundNamesAreInTheCatalogue) {
    if (!std::filesystem::exists(kAudioDir / "catalog.json")) GTEST_SKIP() << "assets/audio/catalog.json not made yet";
    const auto catalog = AudioCatalog::Load(kAudioDir / "catalog.json");
    ASSERT_TRUE(catalog.has_value());
    for (const char* name : {"main_menu", "GameMain", "GameBegin", "GameAngryMusic"})
        EXPECT_NE(catalog->Find(AudioCatalog::Kind::Music, name), nullptr) << name;
    for (const char* name : {"BtnClick", "BtnClose", "Button_Click", "OpenPopup", "UnlockSkin", "GameWin", "GameLose",
                             "CatchPlayer", "PlayerKeuBiBat", "PlayerYes", "ToaXeLua", "SetupTrap"})
        EXPECT_NE(catalog->Find(AudioCatalog::Kind::Sound, name), nullptr) << name;
    EXPECT_EQ(catalog->Find(AudioCatalog::Kind::Sound, "btnclick"), nullptr) << "names are case-sensitive";
}

TEST_F(AudioTest, MalformedCatalogueIsAnErrorNotACrash) {
    testing_support::TempDir dir;
    struct Case {
        const char* text;
    };
    // In turn: text that is not JSON, a top-level array where an object is needed, a string in
    // place of the file list, and a file list holding a number.
    for (const Case c : {Case{"not json"}, Case{"[1, 2]"}, Case{R"({"music": {"x": {"files": "a.wav"}}})"},
                         Case{R"({"sounds": {"x": {"files": [3]}}})"}}) {
        SCOPED_TRACE(c.text);
        const auto file = dir.path() / "catalog.json";
        {
            // The file is closed before Load opens it, so the buffered text has reached the disk.
            std::FILE* f = std::fopen(file.c_str(), "w");
            std::fputs(c.text, f);
            std::fclose(f);
        }
        // Cleared for each case, so that the count of one error below belongs to this case alone.
        log.Clear();
        EXPECT_FALSE(AudioCatalog::Load(file).has_value());
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    }
}

// A machine without a usable driver still gets working audio, announced by one line.
TEST_F(AudioTest, BadDriverFallsBackToDummyWithOneLogLine) {
    {
        // The bad driver name is in force only during Init; the block ends before the checks, so
        // these see the state that Init left behind.
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        Audio::Init({.headless = false, .audioDir = kAudioDir});
    }
    ASSERT_TRUE(Audio::HasDevice());
    EXPECT_EQ(Audio::DriverName(), "dummy");
    int mentions = 0;
    for (const auto& e : log.Entries()) mentions += e.text.find("dummy") != std::string::npos ? 1 : 0;
    EXPECT_EQ(mentions, 1);
    // The fallback may be logged as a warning or as an error, but the two counts together must be
    // one: neither silent nor repeated.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 1);

    // The music is long enough that the mixer cannot have finished it by the checks.
    const auto music = Clip("music_game_main");
    ASSERT_NE(music, nullptr);
    const auto voice = Audio::PlayEffect(*music, AudioGroup::FemaleVoice, 0.5f);
    ASSERT_TRUE(voice.valid());
    EXPECT_TRUE(Audio::IsPlaying(voice));
    // The arguments after the clip are loop, volume and fade-in seconds. The result is the length
    // of the track, even when it loops.
    EXPECT_NEAR(Audio::PlayMusic(*music, true, 1.f, 0.2f), music->length(), 1e-4f);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    // Without a fade time the music stops at once, with no frame in between.
    Audio::StopMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying());
}

TEST_F(AudioTest, HeadlessEffectsPlayForTheirLengthInUnscaledTime) {
    InitHeadless();
    EXPECT_FALSE(Audio::HasDevice());
    const auto clip = Clip("btn_click");
    ASSERT_NE(clip, nullptr);
    const auto voice = Audio::PlayEffect(*clip);
    EXPECT_TRUE(Audio::IsPlaying(voice));
    eng::Time::SetTimeScale(0.f);  // a paused game still hears its sounds end
    // A clip of 0.25 s gives 25 frames: after 24 steps of 0.01 s it is at 0.24 s and still plays,
    // and three more steps take it to 0.27 s, past its end. The cast rounds down, and a clip of
    // one frame or less gets no first steps.
    const int frames = static_cast<int>(clip->length() * 100.f);
    Step(frames > 1 ? frames - 1 : 0, 0.01f);
    EXPECT_TRUE(Audio::IsPlaying(voice));
    Step(3, 0.01f);
    EXPECT_FALSE(Audio::IsPlaying(voice));
    // The time scale is static too, so it is put back for the tests that follow.
    eng::Time::SetTimeScale(1.f);
}

TEST_F(AudioTest, BusyVoicesCutTheOldestAndItsHandleStopsResolving) {
    InitHeadless(2);
    const auto clip = Clip("music_game_main");
    ASSERT_NE(clip, nullptr);
    const auto first = Audio::PlayEffect(*clip);
    // A frame passes between the effects so that their start times differ and "oldest" has one
    // clear answer.
    Step();
    const auto second = Audio::PlayEffect(*clip);
    Step();
    const auto third = Audio::PlayEffect(*clip);
    // The third effect finds both voices busy and takes the first one's channel. The first handle
    // then names a channel that is playing, yet must report false, so a handle has to identify the
    // sound as well as the channel.
    EXPECT_EQ(third.channel, first.channel);
    EXPECT_FALSE(Audio::IsPlaying(first));
    EXPECT_TRUE(Audio::IsPlaying(second));
    EXPECT_TRUE(Audio::IsPlaying(third));
    Audio::StopVoice(first);  // stale: must not stop the sound now on its channel
    EXPECT_TRUE(Audio::IsPlaying(third));
    Audio::StopAllEffects();
    EXPECT_FALSE(Audio::IsPlaying(second));
    EXPECT_FALSE(Audio::IsPlaying(third));
}

TEST_F(AudioTest, FemaleVoiceGroupPlaysAtItsPitchAndIsLogged) {
    InitHeadless();
    Audio::SetGroupPitch(AudioGroup::FemaleVoice, 2.f);
    const auto clip = Clip("music_game_begin");
    ASSERT_NE(clip, nullptr);
    const auto voice = Audio::PlayEffect(*clip, AudioGroup::FemaleVoice, 0.25f);
    const auto plain = Audio::PlayEffect(*clip);
    // For a clip of 4 s this is 30 steps, or 3 s: the voice at pitch 2 ended at 2 s, while the
    // plain one runs to 4 s.
    Step(static_cast<int>(clip->length() * 0.75f * 10.f), 0.1f);
    EXPECT_FALSE(Audio::IsPlaying(voice)) << "an octave up lasts half as long";
    EXPECT_TRUE(Audio::IsPlaying(plain));

    const auto& played = Audio::PlayLog();
    // The log keeps entries in call order, and keeps them after the sound has ended. The group's
    // pitch is stored with each entry.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "music_game_begin");
    EXPECT_EQ(played[0].group, AudioGroup::FemaleVoice);
    EXPECT_FLOAT_EQ(played[0].pitch, 2.f);
    EXPECT_FLOAT_EQ(played[0].volume, 0.25f);
    EXPECT_EQ(played[1].group, AudioGroup::Effects);
    EXPECT_FLOAT_EQ(played[1].pitch, 1.f);
}

TEST_F(AudioTest, DevicePitchResamplesOncePerPitch) {
    InitDummyDevice();
    const auto clip = Clip("btn_click");
    ASSERT_NE(clip, nullptr);
    Mix_Chunk* normal = clip->ChunkAtPitch(1.f);
    Mix_Chunk* up = clip->ChunkAtPitch(2.f);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(up, nullptr);
    EXPECT_NE(up, normal);
    // The same pointer means the resampled chunk is kept and reused, not made again for each play.
    EXPECT_EQ(clip->ChunkAtPitch(2.f), up);
    // alen is in bytes, so pitch 2 turns 40000 bytes into about 20000; the 8 bytes allow for
    // rounding.
    EXPECT_NEAR(static_cast<double>(up->alen), normal->alen / 2.0, 8.0);
}

TEST_F(AudioTest, MusicLengthLoopAndStop) {
    InitHeadless();
    const auto clip = Clip("music_game_begin");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(Audio::PlayMusic(*clip, false, 0.5f, 0.3f), clip->length());
    EXPECT_EQ(Audio::CurrentMusicName(), "music_game_begin");
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.5f);
    // Rounded down, then two steps added to be surely past the end: 3.05 s gives 32 steps, or 3.2
    // s.
    Step(static_cast<int>(clip->length() * 10.f) + 2, 0.1f);
    EXPECT_FALSE(Audio::IsMusicPlaying()) << "a track without loop ends";

    Audio::PlayMusic(*clip, true);
    // Thirty steps of 0.1 s for each second of the clip make about three times its length.
    Step(static_cast<int>(clip->length() * 30.f), 0.1f);
    EXPECT_TRUE(Audio::IsMusicPlaying()) << "a looping track goes on";
    Audio::StopMusic(0.5f);
    EXPECT_TRUE(Audio::IsMusicPlaying()) << "fading out";
    // Six steps are 0.6 s, just past the 0.5 s fade. Until the fade is over the music counts as
    // playing.
    Step(6, 0.1f);
    EXPECT_FALSE(Audio::IsMusicPlaying());

    const auto& played = Audio::PlayLog();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].kind, eng::AudioPlayRecord::Kind::Music);
    EXPECT_FALSE(played[0].loop);
    EXPECT_FLOAT_EQ(played[0].fadeSeconds, 0.3f);
    EXPECT_TRUE(played[1].loop);
}

TEST_F(AudioTest, BadClipNamesAreErrorsNotCrashes) {
    InitHeadless();
    // Among these are an unknown name, a path that climbs out of the folder, an absolute path, and
    // a file that is in the folder but is not audio. Each must give null and exactly one error.
    for (const char* name : {"no_such_sound", "../audio/btn_click", "/etc/passwd", "", "catalog.json"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_EQ(Audio::LoadClip(name), nullptr);
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    }
    // Equal pointers show that the extension may be left out and that both spellings share one
    // clip object.
    EXPECT_EQ(Audio::LoadClip("btn_click"), Audio::LoadClip("btn_click.wav")) << "one clip per file";
}

TEST_F(AudioTest, CallsBeforeInitAreLoggedAndIgnored) {
    Audio::Shutdown();  // the App initialised it; without it the calls must be refused, not crash
    // Before Init the queries give neutral answers: a null clip, zero channels and no music.
    EXPECT_EQ(Audio::LoadClip("btn_click"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "before the audio was initialised"));
    EXPECT_EQ(Audio::ChannelCount(), 0);
    EXPECT_FALSE(Audio::IsMusicPlaying());
}

}  // namespace
