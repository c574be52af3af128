// The player's switches: a new player's values, every switch written to the file at once, the
// digit switch's callback running before the save, and what the switches read before a load.

#include "PlayerDataFixture.h"
#include "game/data/SettingManager.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Runs a SettingManager against a real save folder and compares three views of the same switches:
// the getters, the settingData in memory and the record read back from disk. Load has to come
// before the writes; on a first run it also creates the file. A setter changes the value, runs its
// callback if the switch has one, and saves, so the file is current when the setter returns.
class SettingManagerTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        settings = &world().CreateGameObject("user data").AddComponent<SettingManager>();
    }
    SettingManager* settings = nullptr;
};

TEST_F(SettingManagerTest, ANewPlayerHasEverythingOnButVipAndRating) {
    EXPECT_TRUE(settings->enableAds()) << "before a load the switches read as a new player's";
    settings->Load();
    // There was no file before, so its presence shows that Load itself saves the defaults and does
    // not wait for the first change.
    ASSERT_TRUE(Exists(SettingManager::SettingDataPath));
    EXPECT_EQ(*OnDisk<SettingData>(SettingManager::SettingDataPath), SettingData{});
    EXPECT_TRUE(settings->enableVibrate());
    EXPECT_TRUE(settings->enableSoundFx());
    EXPECT_TRUE(settings->enableMusic());
    EXPECT_TRUE(settings->enableDigit());
    EXPECT_TRUE(settings->enableAds());
    EXPECT_FALSE(settings->isVip());
    EXPECT_FALSE(settings->ratedGame());
}

TEST_F(SettingManagerTest, EverySwitchIsSavedAsSoonAsItIsWritten) {
    using Write = void (*)(SettingManager&, bool);
    using Read = bool (*)(const SettingManager&);
    struct Case {
        const char* name;
        Write write;
        Read read;
        // The member pointer reads the field in the stored record directly, so the file is checked
        // without going through the manager's getters.
        bool SettingData::*member;
    };
// One name serves as the label, the getter and the SettingData field, so the three must be spelled
// alike. The lambdas capture nothing, which lets them convert to plain function pointers.
#define SWITCH_CASE(member, setter)                                                          \
    Case {                                                                                   \
        #member, [](SettingManager& m, bool v) { m.setter(v); },                             \
            [](const SettingManager& m) { return m.member(); }, &SettingData::member          \
    }
    const Case cases[] = {
        SWITCH_CASE(enableVibrate, SetEnableVibrate), SWITCH_CASE(enableSoundFx, SetEnableSoundFx),
        SWITCH_CASE(enableMusic, SetEnableMusic),     SWITCH_CASE(enableDigit, SetEnableDigit),
        SWITCH_CASE(enableAds, SetEnableAds),         SWITCH_CASE(isVip, SetIsVip),
        SWITCH_CASE(ratedGame, SetRatedGame),
    };
#undef SWITCH_CASE
    settings->Load();
    // Flips are not undone, so by the last case all seven switches differ from the defaults and
    // the files carry the earlier changes too.
    for (const Case& c : cases) {
        const bool flipped = !c.read(*settings);
        c.write(*settings, flipped);
        EXPECT_EQ(c.read(*settings), flipped) << c.name;
        const std::optional<SettingData> stored = OnDisk<SettingData>(SettingManager::SettingDataPath);
        ASSERT_TRUE(stored.has_value()) << c.name;
        EXPECT_EQ((*stored).*c.member, flipped) << c.name;
        // The stored record must match memory as a whole, which catches a setter that saves only
        // part of it.
        EXPECT_EQ(*stored, *settings->settingData) << c.name << ": only that switch changed";
    }
    // A second manager starts with nothing in memory, so what it shows after Load came from the
    // file.
    SettingManager& reloaded = world().CreateGameObject("next run").AddComponent<SettingManager>();
    reloaded.Load();
    EXPECT_EQ(reloaded.settingData, settings->settingData);
}

TEST_F(SettingManagerTest, TheDigitCallbackRunsBeforeTheSave) {
    settings->Load();
    // Both start empty, so a callback that never ran is told apart from one that was passed false.
    std::optional<bool> seenOnDisk;
    std::optional<bool> passed;
    settings->OnEnableDigit = [&](bool value) {
        passed = value;
        // Reading the file inside the callback fixes the order: it still holds true here, and
        // false once the setter has returned.
        seenOnDisk = OnDisk<SettingData>(SettingManager::SettingDataPath)->enableDigit;
    };
    settings->SetEnableDigit(false);
    EXPECT_EQ(passed, false);
    EXPECT_EQ(seenOnDisk, true) << "the file still held the old value";
    EXPECT_FALSE(OnDisk<SettingData>(SettingManager::SettingDataPath)->enableDigit);
}

}  // namespace
}  // namespace game::test
