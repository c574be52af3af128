// The game screen's HUD following the play through the hub: the prank icons switching from tool
// to target and ticking, the enemy's badge, the set-up bar and the tutorial's talk bubble.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/play/GameEventsSystem.h"
#include "game/ui/UI_EnemyState.h"
#include "game/ui/UI_TrapSetupProgressBar.h"
#include "game/ui/hud/MarkerLine.h"
#include "game/ui/hud/UI_PlayerState.h"
#include "game/ui/hud/UI_PrankList.h"
#include "tests/game/ui/HudFixture.h"

namespace game::test {
namespace {

// Puts single HUD pieces on the fixture's canvas, drives them by events, manager state or direct
// calls, and reads the result from their public widgets. Changes made by an event are checked
// right after it, while fills and animations get a number of steps first. The set-up bar and the
// talk bubble are also run with the time scale at 0, to tell game time from real time. That scale
// is shared by the whole process, so those tests put it back to 1.
class HudTest : public HudFixture {
protected:
    // What a cell shows: its id, whether it is on screen, opaque and ticked.
    struct Shown {
        ItemID id;
        bool active, opaque, ticked;
        // The default comparison covers all four members, so one EXPECT_EQ checks everything a
        // cell shows.
        bool operator==(const Shown&) const = default;
    };
    static Shown Of(const UI_PrankToolInfoCell& c) {
        // Opaque means an alpha of exactly 1; any fading at all counts as not opaque.
        return {c.itemID, c.gameObject().activeSelf(), c.icon->color.a == 1.f, c.objTick->activeSelf()};
    }
};

TEST_F(HudTest, ThePrankListSwitchesToolsToTargetsAndTicksSetTraps) {
    auto& list = Piece<UI_PrankList>("UI_PrankList");
    ASSERT_EQ(list.toolCells.size(), 8u);
    for (const auto& cell : list.toolCells) EXPECT_FALSE(cell->gameObject().activeSelf()) << "hidden until filled";
    const auto bareHanded = Prank(ItemID::BanAn, {ItemID::Hand});
    // This prank needs two tools, but its cell shows the first, KeoDinh, and picking that one
    // alone turns the cell into its target.
    const auto glue = Prank(ItemID::BanhSinhNhat, {ItemID::KeoDinh, ItemID::Cua});
    const auto glueToo = Prank(ItemID::BeBoi, {ItemID::KeoDinh});
    const auto egg = Prank(ItemID::BanChongObjective, {ItemID::TrungThoi});
    // The pranks fill cells 0 to 3 in the order given. The bare-handed one shows its target from
    // the start, since there is no tool to pick for it.
    list.SetData({bareHanded, glue, glueToo, egg});
    const auto& cells = list.toolCells;
    EXPECT_EQ(Of(*cells[0]), (Shown{ItemID::BanAn, true, true, false}));
    EXPECT_EQ(Of(*cells[1]), (Shown{ItemID::KeoDinh, true, true, false}));
    EXPECT_EQ(Of(*cells[2]), (Shown{ItemID::KeoDinh, true, true, false}));
    EXPECT_FALSE(cells[4]->gameObject().activeSelf());

    // One KeoDinh in the bundle turns one cell only. Cells 1 to 3 go from KeoDinh, KeoDinh,
    // TrungThoi to BanhSinhNhat, KeoDinh, BanChongObjective.
    GameEventsSystem::OnPlayerPickToolSuccess.Invoke(&Bundle({ItemID::KeoDinh, ItemID::TrungThoi}));
    EXPECT_EQ(cells[1]->itemID, ItemID::BanhSinhNhat) << "the first prank needing the tool turns into its target";
    EXPECT_EQ(cells[2]->itemID, ItemID::KeoDinh) << "the second one keeps showing the tool";
    EXPECT_EQ(cells[3]->itemID, ItemID::BanChongObjective);

    struct Case {
        const eng::Ref<PrankObjective>* set;
        int ticksAfter;  // ticked cells once that trap is set
    };
    // The count runs on through the cases: the bare-handed prank makes it 1, glueToo leaves it at
    // 1 because cell 2 still shows its tool, and glue makes it 2.
    const Case cases[] = {{&bareHanded, 1}, {&glueToo, 1}, {&glue, 2}};
    for (const Case& c : cases) {
        GameEventsSystem::OnPlayerUseToolSuccess.Invoke(c.set->Get());
        int ticks = 0;
        for (const auto& cell : cells) ticks += cell->objTick->activeSelf() ? 1 : 0;
        EXPECT_EQ(ticks, c.ticksAfter) << static_cast<int>((*c.set)->itemID);
    }
    EXPECT_TRUE(cells[0]->objTick->activeSelf());
    EXPECT_TRUE(cells[1]->objTick->activeSelf());
    EXPECT_FALSE(cells[2]->objTick->activeSelf()) << "a prank still showing its tool gets no tick";
    EXPECT_FALSE(cells[3]->objTick->activeSelf());
}

TEST_F(HudTest, MorePranksThanCellsFillEveryCellAndDropTheRest) {
    auto& list = Piece<UI_PrankList>("UI_PrankList");
    std::vector<eng::Ref<PrankObjective>> pranks;
    // Eleven pranks meet eight cells, so ids 2000 to 2007 are shown and the last three dropped.
    // They need only the hand, which makes each cell show the prank's own id at once.
    for (int i = 0; i < 11; ++i) pranks.push_back(Prank(static_cast<ItemID>(2000 + i), {ItemID::Hand}));
    list.SetData(pranks);
    for (size_t i = 0; i < list.toolCells.size(); ++i) {
        EXPECT_TRUE(list.toolCells[i]->gameObject().activeSelf());
        EXPECT_EQ(list.toolCells[i]->itemID, static_cast<ItemID>(2000 + i));
    }
    // The prank at index 10 has no cell, so setting it must not tick another prank's cell.
    GameEventsSystem::OnPlayerUseToolSuccess.Invoke(pranks[10].Get());
    for (const auto& cell : list.toolCells) EXPECT_FALSE(cell->objTick->activeSelf());
}

TEST_F(HudTest, PressingAnIconOnlyActsWhilePlaying) {
    auto& list = Piece<UI_PrankList>("UI_PrankList");
    list.SetData({Prank(ItemID::BanAn, {ItemID::Hand})});
    int hovers = 0;
    // The listener refers to a local counter, so it has to be removed before the test returns.
    const OvoListenerId listener = GameEventsSystem::OnHoverIcon.AddListener([&] { ++hovers; });
    const std::pair<GameManager::GameState, int> cases[] = {
        {GameManager::GameState::Paused, 0}, {GameManager::GameState::Over, 0}, {GameManager::GameState::Playing, 1}};
    for (const auto& [state, expected] : cases) {
        hovers = 0;
        gm->SetState(state);
        // A whole press is down and then up, and in play the two together must raise the hover
        // event once, not twice.
        list.toolCells[0]->customButton->onDown.Invoke();
        list.toolCells[0]->customButton->onUp.Invoke();
        EXPECT_EQ(hovers, expected) << static_cast<int>(state);
    }
    GameEventsSystem::OnHoverIcon.RemoveListener(listener);
}

TEST_F(HudTest, TheEnemyBadgeBarIsFullAtFortyAndTheTaskIconFollowsHisTask) {
    auto& badge = Piece<UI_EnemyState>("UI_EnemyState");
    badge.Init();
    // The fill is the anger divided by 40 and held at 1: 20 gives 0.5, and 50 gives no more than
    // 40 does.
    const std::pair<int, float> cases[] = {{0, 0.f}, {20, 0.5f}, {40, 1.f}, {50, 1.f}};
    for (const auto& [anger, fill] : cases) {
        gm->SetAngryScore(anger);
        Step();
        EXPECT_NEAR(badge.angryBar->fillAmount, fill, 0.03f) << anger;
    }
    EXPECT_FALSE(badge.imgTask->gameObject().activeSelf()) << "no task, no icon";
    EnemyTask task;
    task.itemID = ItemID::BanAn;
    GameEventsSystem::OnEnemyTaskChange.Invoke(&task);
    EXPECT_TRUE(badge.imgTask->gameObject().activeSelf()) << "his task's object has a picture";
    task.itemID = ItemID::SeekPlayer;
    // Changing the task's id tells the badge nothing by itself, so the event is raised again with
    // the same task.
    GameEventsSystem::OnEnemyTaskChange.Invoke(&task);
    EXPECT_TRUE(badge.angryPaticle->isPlaying()) << "hunting the player looks angry";
    // A null task means he has none: both the angry particles and the icon must go.
    GameEventsSystem::OnEnemyTaskChange.Invoke(nullptr);
    EXPECT_FALSE(badge.angryPaticle->isPlaying());
    EXPECT_FALSE(badge.imgTask->gameObject().activeSelf());
}

TEST_F(HudTest, TheMarkerLineShrinksOffScreenButItsBoxStaysInside) {
    auto& badge = Piece<UI_EnemyState>("UI_EnemyState");
    auto& camObject = world().CreateGameObject("Camera");
    // From ten units back the camera has the world's origin in the middle of its view, hence the
    // 0.5 expected below.
    camObject.transform().SetPosition({0.f, 0.f, -10.f});
    const auto& camera = camObject.AddComponent<eng::Camera>();
    Step();
    const eng::RectTransform& parent = *badge.rct_Line->transform().parent()->gameObject().GetComponent<eng::RectTransform>();
    const glm::vec2 size = parent.size();
    ASSERT_GT(size.x, 0.f);
    const auto onScreen = MarkerLine::Project(camera, parent, {0.f, 0.f, 0.f});
    EXPECT_NEAR(onScreen.viewport.x, 0.5f, 1e-3f);
    // The line may reach from its marker to the top edge, but no further than 250. At mid-height a
    // parent 1280 high leaves 640, so the result is 250; one 400 high would leave 200.
    EXPECT_FLOAT_EQ(MarkerLine::Length(onScreen, parent, 250.f, true), std::min(250.f, 0.5f * size.y));
    // A point this high lies near the top edge, where the room left above it and not the 250 may
    // set the length. At a viewport height of 0.9, a parent 1280 high leaves 128.
    const auto high = MarkerLine::Project(camera, parent, {0.f, 3.9f, 0.f});
    EXPECT_LE(MarkerLine::Length(high, parent, 250.f, true), (1.f - high.viewport.y) * size.y + 1e-3f);
    const auto offLeft = MarkerLine::Project(camera, parent, {-500.f, 0.f, 0.f});
    EXPECT_FALSE(offLeft.OnScreen());
    EXPECT_EQ(MarkerLine::Length(offLeft, parent, 250.f, true), 0.f);
    const eng::RectTransform& box = *badge.rct_Target;
    const glm::vec2 clamped = MarkerLine::ClampInside(offLeft.anchored, parent, box);
    // The position is that of the pivot, so the box touches the left edge when x is its width
    // times the pivot: 100 wide with a pivot of 0.5 gives 50.
    EXPECT_FLOAT_EQ(clamped.x, box.size().x * box.pivot.x) << "the box rests against the left edge";
    // Only x had to be clamped. The point is level with the origin, so its height on the screen
    // stays the same.
    EXPECT_NEAR(clamped.y, onScreen.anchored.y, 1.f);
}

TEST_F(HudTest, TheSetupBarFillsInGameTimeAndHidesOnFailOrCapture) {
    auto& bar = Piece<UI_TrapSetupProgressBar>("UI_TrapSetupProgressBar");
    EXPECT_FALSE(bar.objProgress->activeSelf());
    bar.Setup(1.f);
    EXPECT_TRUE(bar.objProgress->activeSelf());
    EXPECT_EQ(bar.txtProgress->text, "0%");
    eng::Time::SetTimeScale(0.f);
    Step(60);
    EXPECT_EQ(bar.progress->fillAmount, 0.f) << "a paused game holds the set-up";
    eng::Time::SetTimeScale(1.f);
    Step(30);
    EXPECT_GT(bar.progress->fillAmount, 0.f);
    EXPECT_LT(bar.progress->fillAmount, 1.f);
    // With the 30 steps before, this makes 70 steps at 60 a second, past the one second the set-up
    // takes.
    Step(40);
    EXPECT_FALSE(bar.objProgress->activeSelf()) << "the full bar hides";
    EXPECT_EQ(bar.txtProgress->text, "100%");

    // Declared outside the table because the first stop refers to it when it is called in the
    // loop.
    const std::vector<ToolInfo> tools;
    const std::function<void()> stops[] = {[&] { GameEventsSystem::OnPlayerUseToolFail.Invoke(tools, nullptr); },
                                           [&] { GameEventsSystem::OnPlayerHasBeenCaught.Invoke(nullptr, nullptr); }};
    for (const auto& stop : stops) {
        bar.Setup(1.f);
        Step(10);
        stop();
        EXPECT_FALSE(bar.objProgress->activeSelf());
        const float frozen = bar.progress->fillAmount;
        // Ninety steps are longer than the whole set-up, so a bar that was still running would
        // have moved or finished by now.
        Step(90);
        EXPECT_EQ(bar.progress->fillAmount, frozen) << "a stopped set-up fills no more";
        EXPECT_FALSE(bar.objProgress->activeSelf());
    }
}

TEST_F(HudTest, TheTalkBubblePopsUpOnRealTimeAndASecondMessageRestartsTheStay) {
    auto& talk = Piece<UI_PlayerState>("UI_PlayerState");
    EXPECT_EQ(talk.can_root->alpha, 0.f);
    eng::Time::SetTimeScale(0.f);  // the tutorial talks while the game waits
    talk.Talk("Pick the glue<b>then the chair");
    // The b tag in the message comes out as a line break.
    EXPECT_EQ(talk.txtTalk->text, "Pick the glue\nthen the chair");
    // The time scale is still 0, so the bubble can only grow to full size on real time.
    Step(40);
    EXPECT_FLOAT_EQ(talk.can_root->alpha, 1.f);
    EXPECT_NEAR(talk.talkBubble->transform().localScale().x, 1.f, 1e-3f);
    Step(120);  // two seconds into the stay
    talk.Talk("Now hide!");
    // The second message came 160 steps after the first, so this check falls 350 steps after the
    // first but only 190 after the second.
    Step(40 + 150);  // past the first message's hide
    EXPECT_NEAR(talk.talkBubble->transform().localScale().x, 1.f, 1e-3f) << "the new message is still up";
    EXPECT_EQ(talk.txtTalk->text, "Now hide!");
    // Now 310 steps, a little over five seconds, have passed since the second message, and its own
    // stay is over too.
    Step(120);
    EXPECT_NEAR(talk.talkBubble->transform().localScale().x, 0.f, 1e-3f);
    EXPECT_NEAR(talk.can_root->alpha, 0.f, 1e-3f);
    eng::Time::SetTimeScale(1.f);
}

}  // namespace
}  // namespace game::test
