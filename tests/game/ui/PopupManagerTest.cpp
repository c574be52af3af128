// The popup stack over the real popups: opening, the back key as a trace, repeated opens, the win
// popup's stop, closing in real time while the game is paused, listeners dropped on hiding, and
// resources that are missing.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

// Opens and closes popups through the manager of a menu started afresh for each test, and compares
// the active children, the showing id and the listener counts with what is expected. Opening is
// given a few steps before it is checked. A popup with an animator stays active while its close
// plays, so those tests wait kCloseSeconds and a little more before they expect it hidden. One
// test adds a bare popup of its own to the manager's list to check the close without an animator.
class PopupManagerTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ColdStartToMenu();
        popups = PopupManager::Instance();
        ASSERT_NE(popups, nullptr);
        ASSERT_TRUE(popups->isInit);
    }
    // The active popups from the top of the drawing order down.
    [[nodiscard]] std::vector<PopupID> Stack() const {
        std::vector<PopupID> out;
        const eng::Transform& t = popups->transform();
        // Later children are drawn over earlier ones, so walking from the last to the first gives
        // the top popup first. Children that are no popups, or are hidden, are left out.
        for (int i = t.childCount() - 1; i >= 0; --i)
            if (const Popup* p = t.GetChild(i).gameObject().GetComponent<Popup>(); p && p->gameObject().activeSelf())
                out.push_back(p->popupID);
        return out;
    }
    PopupManager* popups = nullptr;
};

TEST_F(PopupManagerTest, TheBackKeyClosesFromTheTopAndStopsAtTheWinPopup) {
    using P = PopupID;
    struct TraceStep {
        const char* what;
        std::function<void()> act;
        std::vector<PopupID> stack;
        // This is not always the top of the stack: once the message has closed over the settings,
        // the manager still names the message although only the settings are active.
        PopupID showing;
    };
    auto open = [this](PopupID id) {
        // The id is copied into the returned function, which runs later in the loop, when the
        // parameter is long gone.
        return [this, id] {
            popups->OpenPopup(id);
            Step(2);
        };
    };
    auto back = [this] { PressBack(); };
    auto settle = [this] { StepSeconds(Popup::kCloseSeconds + 0.1f); };
    // The flag is set on the popup while it is open, which shows that the back key looks at it on
    // each press and not only at opening.
    auto markWin = [this] { popups->GetPopup(PopupID::PopupSetting)->isPopupGameWin = true; };
    // The steps form one running trace, each starting from the stack the last one left, so none
    // can be moved or dropped alone. After back the stack looks unchanged, as the message is
    // active until its close is over; settle waits for that.
    const TraceStep trace[] = {
        {"open settings", open(P::PopupSetting), {P::PopupSetting}, P::PopupSetting},
        {"open message over it", open(P::PopupMessage), {P::PopupMessage, P::PopupSetting}, P::PopupMessage},
        {"back: the message plays its close", back, {P::PopupMessage, P::PopupSetting}, P::PopupMessage},
        {"back again while it closes: nothing more", back, {P::PopupMessage, P::PopupSetting}, P::PopupMessage},
        {"the close is over", settle, {P::PopupSetting}, P::PopupMessage},
        {"settings is now a win popup", markWin, {P::PopupSetting}, P::PopupMessage},
        {"back stops at it", [&] {
             back();
             settle();
         }, {P::PopupSetting}, P::PopupMessage},
        {"a message above it", open(P::PopupMessage), {P::PopupMessage, P::PopupSetting}, P::PopupMessage},
        {"back closes the message first", [&] {
             back();
             settle();
         }, {P::PopupSetting},
         P::PopupMessage},
        {"closing the win popup by hand", [&] {
             // The win flag holds up only the back key; a direct close goes through, and with no
             // popup left the showing id returns to None.
             popups->OnClosePopup(P::PopupSetting);
             settle();
         }, {}, P::None},
    };
    for (const TraceStep& s : trace) {
        s.act();
        SCOPED_TRACE(s.what);
        EXPECT_EQ(Stack(), s.stack);
        EXPECT_EQ(popups->showingPopup, s.showing);
        EXPECT_EQ(popups->activePopupCount(), static_cast<int>(s.stack.size()));
    }
    EXPECT_FALSE(popups->hasPopup());
}

TEST_F(PopupManagerTest, OpeningAShowingOrClosingPopupDoesNothing) {
    int filled = 0, shown = 0;
    // OnShowDone belongs to the class and outlives this test, while the listener refers to a local
    // counter, so it is removed at the end.
    const auto countShown = PopupManager::OnShowDone.AddListener([&](PopupID, Popup*) { ++shown; });
    const auto fill = [&](PopupMessage&) { ++filled; };
    popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, fill);
    Step(2);
    popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, fill);
    Step(2);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(shown, 1);
    // Close only starts the animation, so the next open meets a popup that is still active.
    popups->GetPopup(PopupID::PopupMessage)->Close();
    popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, fill);
    Step(2);
    EXPECT_EQ(filled, 1) << "still playing its close";
    EXPECT_EQ(shown, 1);
    PopupManager::OnShowDone.RemoveListener(countShown);
}

TEST_F(PopupManagerTest, AClosingPopupHidesAfterItsAnimationInRealTimeEvenWhilePaused) {
    popups->OpenPopup(PopupID::PopupMessage);
    Step(2);
    Popup* message = popups->GetPopup(PopupID::PopupMessage);
    int closed = 0;
    message->onClose.AddListener([&] { ++closed; });
    eng::Time::SetTimeScale(0.f);
    message->Close();
    // The two waits check both sides of the close: 0.1 s before its end the popup is still active,
    // and 0.2 s later, 0.1 s past the end, it is hidden.
    StepSeconds(Popup::kCloseSeconds - 0.1f);
    EXPECT_TRUE(message->gameObject().activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(message->gameObject().activeSelf());
    EXPECT_EQ(closed, 1);
    eng::Time::SetTimeScale(1.f);

    // Listeners of the earlier open are gone once it has been hidden.
    popups->OpenPopup(PopupID::PopupMessage);
    Step(2);
    // The same popup is closed a second time, yet the count stays at 1 because hiding it dropped
    // the listener.
    message->Close();
    StepSeconds(Popup::kCloseSeconds + 0.1f);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupManagerTest, APopupWithoutAnimatorClosesInTheSameFrame) {
    eng::GameObject& go = world().CreateGameObject("Plain", nullptr, &popups->transform());
    Popup& plain = go.AddComponent<Popup>();
    plain.popupID = PopupID::PopupWarning;
    go.SetActive(false);
    // Put into the manager's list while inactive, the popup stands there as one already made and
    // closed, and opening it needs no resource.
    popups->popups.push_back(eng::Ref<Popup>(plain));
    popups->OpenPopup(PopupID::PopupWarning);
    Step(2);
    ASSERT_TRUE(go.activeSelf());
    int done = 0;
    plain.onCloseDone.AddListener([&] { ++done; });
    // No step follows the close, so hiding, the listener's call and the reset of the showing id
    // must all happen within it.
    plain.Close();
    EXPECT_FALSE(go.activeSelf());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(popups->showingPopup, PopupID::None);
}

TEST_F(PopupManagerTest, AMissingPopupResourceShowsNothingAndSaysWhich) {
    bool filled = false;
    // The fill function needs a popup to work on, so it must not run when none could be made.
    popups->OpenPopup(PopupID::PopupSpin, [&](Popup&) { filled = true; });
    Step(3);
    EXPECT_FALSE(filled);
    EXPECT_FALSE(popups->hasPopup());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Popups/PopupSpin"));
    popups->OnClosePopup(PopupID::PopupSpin);  // never created: nothing happens
}

TEST_F(PopupManagerTest, ASaveTroubleNoticeReachesThePlayerInTheMessagePopup) {
    SaveHealth::ReportSaveFailed((dataDir() / "ItemDataPath").string(), "disk full");
    Step(3);
    // The cast gives null both for a missing popup and for one of another type, and the check
    // below stops the test in either case.
    const auto* message = dynamic_cast<PopupMessage*>(popups->GetPopup(PopupID::PopupMessage));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->gameObject().activeSelf());
    EXPECT_FALSE(message->btnLayout->activeSelf()) << "a plain notice: only the close button";
}

}  // namespace
}  // namespace game::test
