// The utility popups as the player meets them: the message box's answers, the settings switches
// saved for the next run, and the rating's three outcomes.

#include <gtest/gtest.h>

#include "game/data/SettingManager.h"
#include "game/data/UserData.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/PopupSetting.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

// Each test starts at the menu after a cold start and opens its popups straight through the
// manager, without going through menu buttons.
class UtilityPopupsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ColdStartToMenu();
        popups = PopupManager::Instance();
    }
    // Passes fill on to the manager, then steps 20 frames before handing the popup back. T must be
    // the class GetPopup yields for this id, because the cast result is dereferenced directly.
    template <typename T>
    T& Open(PopupID id, std::function<void(T&)> fill = nullptr) {
        popups->OpenPopup<T>(id, std::move(fill));
        Step(20);
        return *dynamic_cast<T*>(popups->GetPopup(id));
    }
    [[nodiscard]] SettingManager& Settings() { return *UserData::Instance()->settingManager; }
    PopupManager* popups = nullptr;
};

TEST_F(UtilityPopupsTest, TheMessageShowsOnlyTheAnswersItWasGiven) {
    struct Case {
        bool yes, no;
        bool row, yesShown, noShown;
        float height;
    };
    // With no answers the button row is hidden and the box is 400 high; one answer or two bring
    // the row and a height of 450.
    const Case cases[] = {{false, false, false, false, false, 400.f},
                          {true, false, true, true, false, 450.f},
                          {false, true, true, false, true, 450.f},
                          {true, true, true, true, true, 450.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.yes) + std::to_string(c.no));
        int yes = 0, no = 0;
        // The callbacks hold references to this pass's counters, so the popup is answered and
        // closed before the pass ends.
        PopupMessage& m = Open<PopupMessage>(PopupID::PopupMessage, [&](PopupMessage& p) {
            p.SetData("T", "M", c.yes ? std::function<void()>([&] { ++yes; }) : nullptr,
                      c.no ? std::function<void()>([&] { ++no; }) : nullptr, "Sure", "Never");
        });
        EXPECT_EQ(m.btnLayout->activeSelf(), c.row);
        EXPECT_EQ(m.btnYes->gameObject().activeSelf(), c.yesShown);
        EXPECT_EQ(m.btnNo->gameObject().activeSelf(), c.noShown);
        EXPECT_EQ(m.BG->sizeDelta.y, c.height);
        EXPECT_EQ(m.txtYes->text, "Sure");
        Tap(c.yes ? "btnYes" : c.no ? "btnNo" : "btnClose");
        StepSeconds(Popup::kCloseSeconds + 0.1f);
        EXPECT_FALSE(m.gameObject().activeSelf());
        EXPECT_EQ(yes, c.yes ? 1 : 0);
        // With both answers given only Yes is tapped, so the No counter must stay 0.
        EXPECT_EQ(no, !c.yes && c.no ? 1 : 0);
    }
}

TEST_F(UtilityPopupsTest, TheSettingsSwitchesAreSavedForTheNextRun) {
    PopupSetting& settings = Open<PopupSetting>(PopupID::PopupSetting);
    // The taps flip the switches, so finding music off later means something only if it starts on.
    ASSERT_TRUE(Settings().enableMusic());
    EXPECT_EQ(settings.imgMusic->sprite.get(), settings.spriteMusicOn.get());
    Tap("btnMusic");
    Tap("btnVibrate");
    EXPECT_FALSE(Settings().enableMusic());
    EXPECT_FALSE(Settings().enableSoundFx()) << "music and sound switch together";
    EXPECT_FALSE(Settings().enableVibrate());
    EXPECT_EQ(settings.imgMusic->sprite.get(), settings.spriteMusicOff.get());
    EXPECT_EQ(settings.imgVibrate->sprite.get(), settings.spriteVibrateOff.get());

    // The next run reads the same switches from the file.
    SettingManager& next = world().CreateGameObject("NextRun").AddComponent<SettingManager>();
    // This is a second component, not the one the taps changed, so the checks look at what Load
    // brought in.
    next.Load();
    EXPECT_FALSE(next.enableMusic());
    EXPECT_FALSE(next.enableSoundFx());
    EXPECT_FALSE(next.enableVibrate());
    EXPECT_EQ(settings.txtVersion->text, SplashScene::version);
}

TEST_F(UtilityPopupsTest, RatingNeedsAStarAndOnlyFiveOpenTheStore) {
    struct Case {
        int star;  // -1: none chosen
        bool closes, rated, store;
    };
    // Stars count from 0: star 3 is the fourth and rates without the store, star 4 is the fifth
    // and opens it.
    for (const Case c : {Case{-1, false, false, false}, Case{3, true, true, false}, Case{4, true, true, true}}) {
        SCOPED_TRACE(c.star);
        // The cases share one settings object; without this reset the mark left by star 3 would
        // satisfy the star 4 check.
        Settings().SetRatedGame(false);
        log.Clear();
        PopupRateGame& rate = Open<PopupRateGame>(PopupID::PopupRateGame);
        if (c.star >= 0) Tap("star" + std::to_string(c.star));
        Tap("btnRate");
        // Waits out the delay after rating and then the closing time, so the same wait shows that
        // the starless popup stays open.
        StepSeconds(PopupRateGame::kCloseAfterSeconds + Popup::kCloseSeconds + 0.1f);
        EXPECT_EQ(!rate.gameObject().activeSelf(), c.closes);
        EXPECT_EQ(Settings().ratedGame(), c.rated);
        EXPECT_EQ(log.Contains("Store page"), c.store);
        // Only the starless case gets here; Later closes the popup so that the next case opens it
        // afresh.
        if (rate.gameObject().activeSelf()) {
            Tap("btnLater");
            StepSeconds(Popup::kCloseSeconds + 0.1f);
        }
    }
}

}  // namespace
}  // namespace game::test
