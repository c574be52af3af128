// The two HUD rows that follow the player's progress: the tools in his hands and the prank counter,
// both read from the managers as the hub reports picks and set-ups.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/play/GameEventsSystem.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInventoryBehaviour.h"
#include "game/ui/hud/UI_PrankObjectiveProgress.h"
#include "game/ui/hud/UI_PrankToolPicked.h"
#include "tests/game/ui/HudFixture.h"

namespace game::test {
namespace {

// Changes the player's tools or the level's score and then compares the HUD rows' ids, labels and
// fill with what they ought to show. The tool tests put a player into the game manager first,
// alter his inventory, and only then raise the pick or set-up event, because the row is read right
// after that event. The counter test needs no player: it hands pranks to the manager and springs
// them, stepping the world before each reading. Every test makes its own row on the fixture's
// canvas.
class HudProgressTest : public HudFixture {
protected:
    // A player with bare hands, known to the game manager.
    PlayerInventoryBehaviour& Player() {
        eng::GameObject& body = world().CreateGameObject("Player");
        body.AddComponent<eng::Rigidbody>().isKinematic = true;
        auto& inventory = body.AddComponent<PlayerInventoryBehaviour>();
        inventory.SetupBehaviour(nullptr);
        auto& player = body.AddComponent<PlayerController>();
        // The controller gets its inventory and the manager its controller before the step, so the
        // first frame already runs with both in place.
        player.playerInventoryBehaviour = eng::Ref<PlayerInventoryBehaviour>(&inventory);
        gm->pController = eng::Ref<PlayerController>(&player);
        Step();
        // Playing is set once more, so that the test starts in play whatever state the step left
        // behind.
        gm->SetState(GameManager::GameState::Playing);
        return inventory;
    }
    // The ids of the active cells in row order. Empty references are passed over, and only the
    // cell's own active flag counts, not that of its parents.
    [[nodiscard]] static std::vector<ItemID> Shown(const UI_PrankToolPicked& row) {
        std::vector<ItemID> shown;
        for (const eng::Ref<ItemCell>& cell : row.cells)
            if (cell && cell->gameObject().activeSelf()) shown.push_back(cell->itemID);
        return shown;
    }
};

TEST_F(HudProgressTest, TheToolsInHandShowWhatThePlayerHoldsAfterEachPickAndSetUp) {
    PlayerInventoryBehaviour& inventory = Player();
    auto& row = Piece<UI_PrankToolPicked>("UI_PrankToolPicked");
    EXPECT_TRUE(Shown(row).empty()) << "bare hands are never shown";
    PrankToolBundle& bundle = Bundle({ItemID::KeoDinh, ItemID::TrungThoi});
    // This prank goes with both set-up events below, even the one that uses up the egg: the
    // expected ids follow the inventory, not the prank's tool list.
    const eng::Ref<PrankObjective> glue = Prank(ItemID::GheSofa, {ItemID::KeoDinh});
    struct Case {
        const char* what;
        std::function<void()> happen;
        std::vector<ItemID> shown;
    };
    // The cases share one inventory and build on each other, from two tools held to one to none,
    // so their order matters.
    const std::vector<Case> cases = {
        {"a bundle picked",
         [&] {
             // The inventory is filled before the event is raised; the other way round the row
             // would be told of a pick that has not happened yet.
             for (const ToolInfo& t : bundle.Tools) inventory.Put(t);
             GameEventsSystem::OnPlayerPickToolSuccess.Invoke(&bundle);
         },
         {ItemID::KeoDinh, ItemID::TrungThoi}},
        {"a set-up used the glue",
         [&] {
             inventory.Take(ToolInfo(ItemID::KeoDinh, 1));
             GameEventsSystem::OnPlayerUseToolSuccess.Invoke(glue.Get());
         },
         {ItemID::TrungThoi}},
        {"the last tool used",
         [&] {
             inventory.Take(ToolInfo(ItemID::TrungThoi, 1));
             GameEventsSystem::OnPlayerUseToolSuccess.Invoke(glue.Get());
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.happen();
        EXPECT_EQ(Shown(row), c.shown);
    }
}

TEST_F(HudProgressTest, MoreToolsInHandThanCellsShowTheFirstOnes) {
    PlayerInventoryBehaviour& inventory = Player();
    auto& row = Piece<UI_PrankToolPicked>("UI_PrankToolPicked");
    std::vector<ItemID> tools;
    // Ids are counted up from KeoDinh until there are two more tools than cells: a row of 5 cells
    // would get 7 tools.
    for (int id = static_cast<int>(ItemID::KeoDinh); tools.size() < row.cells.size() + 2; ++id) {
        tools.push_back(static_cast<ItemID>(id));
        inventory.Put(tools.back(), 1);
    }
    // The event carries no bundle here, so the row can only take its tools from the inventory.
    GameEventsSystem::OnPlayerPickToolSuccess.Invoke(nullptr);
    const std::vector<ItemID> shown = Shown(row);
    // A wrong count ends the test here, before the front of the list is read.
    ASSERT_EQ(shown.size(), row.cells.size());
    EXPECT_EQ(shown.front(), tools.front());
}

TEST_F(HudProgressTest, EachToolInHandShowsHowManyOfItThePlayerHolds) {
    PlayerInventoryBehaviour& inventory = Player();
    auto& row = Piece<UI_PrankToolPicked>("UI_PrankToolPicked");
    // The lambda below reads a label with its cell's index, so the two lists must be equally long
    // before it runs.
    ASSERT_EQ(row.txtCounts.size(), row.cells.size()) << "every authored cell has its count label";
    // The labels of the shown cells, in order.
    const auto labels = [&row] {
        std::vector<std::string> shown;
        for (size_t i = 0; i < row.cells.size(); ++i)
            if (row.cells[i]->gameObject().activeSelf()) shown.push_back(row.txtCounts[i]->text);
        return shown;
    };
    const eng::Ref<PrankObjective> glue = Prank(ItemID::GheSofa, {ItemID::KeoDinh});
    struct Case {
        const char* what;
        ToolInfo change;  // a positive count is picked, a negative one used up
        std::vector<std::string> labels;
    };
    // The counts run on from case to case: glue goes 2, 2 + 3 = 5, then 5 - 1 = 4. The egg goes
    // from 1 to 0, and with that its cell and label leave the row.
    const std::vector<Case> cases = {
        {"two tubes of glue picked", ToolInfo(ItemID::KeoDinh, 2), {"x2"}},
        {"an egg picked beside them", ToolInfo(ItemID::TrungThoi, 1), {"x2", "x1"}},
        {"a second bundle adds to the glue", ToolInfo(ItemID::KeoDinh, 3), {"x5", "x1"}},
        {"a set-up used one tube", ToolInfo(ItemID::KeoDinh, -1), {"x4", "x1"}},
        {"the egg used up", ToolInfo(ItemID::TrungThoi, -1), {"x4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.change.count > 0) {
            inventory.Put(c.change);
            GameEventsSystem::OnPlayerPickToolSuccess.Invoke(nullptr);
        } else {
            // Take is given a positive amount, so the sign is turned: a change of -1 takes 1.
            inventory.Take(ToolInfo(c.change.itemID, -c.change.count));
            GameEventsSystem::OnPlayerUseToolSuccess.Invoke(glue.Get());
        }
        EXPECT_EQ(labels(), c.labels);
    }
}

TEST_F(HudProgressTest, TheCounterShowsTheLevelsRealCountFromItsSetUpAndFillsAsTrapsSpring) {
    auto& counter = Piece<UI_PrankObjectiveProgress>("UI_PrankObjectiveProgress");
    EXPECT_EQ(counter.txtProgress->text, "0/0") << "no level yet";
    const std::vector<eng::Ref<PrankObjective>> pranks = {Prank(ItemID::GheSofa, {ItemID::KeoDinh}),
                                                          Prank(ItemID::Tivi, {ItemID::Hand}),
                                                          Prank(ItemID::TuLanh, {ItemID::TrungThoi})};
    // Only the pranks matter to the counter; the other arguments stay null or empty.
    gm->Setup(pranks, nullptr, nullptr, nullptr, nullptr, {});
    Step();
    EXPECT_EQ(counter.txtProgress->text, "0/3") << "the count is there before the first prank";
    EXPECT_FLOAT_EQ(counter.imgProgress->fillAmount, 0.f);
    struct Case {
        // An index into pranks.
        int sprung;
        const char* text;
        float fill;
    };
    for (const Case c : {Case{0, "1/3", 1.f / 3.f}, Case{1, "2/3", 2.f / 3.f}}) {
        SCOPED_TRACE(c.text);
        (void)gm->ScoreTrigger(pranks[c.sprung].Get());
        Step();
        EXPECT_EQ(counter.txtProgress->text, c.text);
        // Seconds are turned into steps at 60 a second, with 0.1 s to spare: a fill of 0.4 s would
        // get about 30 steps. The text above is checked after a single step, as it does not wait
        // for the fill.
        Step(static_cast<int>((UI_PrankObjectiveProgress::kFillSeconds + 0.1f) * 60.f));
        EXPECT_NEAR(counter.imgProgress->fillAmount, c.fill, 1e-3f);
    }
    (void)gm->ScoreTrigger(pranks[0].Get());
    // The first prank was already sprung in the first case, so the count must stay at two.
    Step();
    EXPECT_EQ(counter.txtProgress->text, "2/3") << "a trap sprung twice counts once";
}

}  // namespace
}  // namespace game::test
