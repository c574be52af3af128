// The level layout: what Init switches on and off for one level, the bundles it prunes, the
// enemy's schedule it builds, the cameras, the look-ups and the tutorial, on a small test house.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyController.h"
#include "game/level/Item.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/LevelPrefab.h"
#include "tests/game/play/HubFixture.h"

using game::ItemID;

namespace {

// Keeps the schedule the house hands over.
class ScheduleEnemy : public game::EnemyController {
public:
    // Keeps the shared pointers themselves, so a test can check that the schedule holds the very
    // task objects of the items. The base Init is not called, so nothing is run from the schedule.
    void Init(const std::vector<std::shared_ptr<game::EnemyTask>>& tasks, bool preview) override {
        schedule = tasks;
        wasPreview = preview;
        ++inits;
    }
    // Only counts the call: a test tells a started enemy (1, preview) from one still waiting (0,
    // play) by this number.
    void RunStateMachine() override { ++runs; }
    std::vector<std::shared_ptr<game::EnemyTask>> schedule;
    bool wasPreview = false;
    int inits = 0;
    int runs = 0;
};

// Takes the sweep the level hands over without a camera model behind it.
class SweepCamera : public game::EnemyCamera {
public:
    // Sets IsInit by hand because the base Init is not called; the tests read the flag as the sign
    // that the level switched this camera on.
    void Init(const std::vector<game::PetTaskType>& tasks, bool /*preview*/) override {
        sweep = tasks;
        IsInit = true;
    }
    std::vector<game::PetTaskType> sweep;
};

std::shared_ptr<game::EnemyTask> Task(ItemID item, game::EnemyTaskType type) {
    auto task = std::make_shared<game::EnemyTask>();
    task->itemID = item;
    task->TaskType = type;
    return task;
}

}  // namespace

// A chair (glue), a sofa (cushion), a currency trap (video tool), two bundles (one offering only a
// tool nobody needs), a wardrobe, a painting that is decoration, a bed the enemy sleeps in, and two
// security cameras.
class LevelPrefabTest : public HubFixture {
protected:
    // The house comes first because the helpers below parent each object to it and add it to its
    // lists. The order of the calls is also the order in those lists, which the look-up and
    // schedule tests depend on.
    void SetUp() override {
        HubFixture::SetUp();
        house = &world().CreateGameObject("house").AddComponent<game::LevelPrefab>();
        enemy = &Child("enemy").AddComponent<ScheduleEnemy>();
        house->enemyController = eng::Ref<game::EnemyController>(enemy);
        chair = Target("chair", ItemID::GheTua, ItemID::KeoDinh);
        sofa = Target("sofa", ItemID::GheSofa, ItemID::TuiXiHoi);
        video = Target("video", ItemID::ODien_Video, ItemID::Tool_VideoReward);
        // The three tools cover three cases: glue for the chair that the record names, one that no
        // target here needs, and the cushion for the sofa that the record leaves out.
        shelf = Bundle("shelf", ItemID::Bundle_TuSach, {{ItemID::KeoDinh, 2}, {ItemID::PhoMat, 1}, {ItemID::TuiXiHoi, 1}});
        bin = Bundle("bin", ItemID::Bundle_ThungRac_Toilet, {{ItemID::PhoMat, 3}});
        wardrobe = Plain("wardrobe", ItemID::Cover_TuQuanAo, true);
        painting = Plain("painting", ItemID::TranhTuong, false);
        bed = Plain("bed", ItemID::Giuong, false);
        bed->enemyTasks = {Task(ItemID::Giuong, game::EnemyTaskType::EnemyGoTo),
                           Task(ItemID::Giuong, game::EnemyTaskType::EnemyStay)};
        chair->enemyTasks = {Task(ItemID::GheTua, game::EnemyTaskType::EnemyUsePrank)};
        for (const char* name : {"cam1", "cam2"}) {
            cameras.push_back(&Child(name).AddComponent<SweepCamera>());
            house->enemyCameras.emplace_back(cameras.back());
        }
        // Records are found by their first level. The tests change the playing level separately,
        // so this one record also serves level 0.
        info.fromLevel = 1;
        info.prankObjectives = {ItemID::GheTua};
        // Scores pair with prankObjectives by position, so 45 belongs to the chair.
        info.PrankScores = {45};
        // The bed comes before the chair here but after it in allItems, so a schedule built in
        // house order instead of routine order would be caught.
        info.routineItems = {ItemID::Giuong, ItemID::GheTua};
        // Only the first camera gets a state; the second stays without one to show that it is
        // switched off.
        info.cameraStates.emplace_back(eng::Ref<game::EnemyCamera>(cameras[0]), std::vector{game::PetTaskType::PetGoto});
        house->levelInfos = {info};
    }

    eng::GameObject& Child(const std::string& name) {
        return world().CreateGameObject(name, nullptr, &house->transform());
    }
    // Enters the target in both allItems and allPrankObjectives, as the house keeps general items
    // and prank targets in separate lists. One piece of one tool is enough to set it up.
    game::PrankObjective* Target(const std::string& name, ItemID id, ItemID tool) {
        auto& t = Child(name).AddComponent<game::PrankObjective>();
        t.itemID = id;
        t.toolsRequired.emplace_back(tool, 1);
        house->allItems.emplace_back(&t);
        house->allPrankObjectives.emplace_back(&t);
        return &t;
    }
    // The order of tools is kept as given, since the tests compare the pruned list as a sequence.
    game::PrankToolBundle* Bundle(const std::string& name, ItemID id, std::vector<game::ToolInfo> tools) {
        auto& b = Child(name).AddComponent<game::PrankToolBundle>();
        b.itemID = id;
        b.Tools = std::move(tools);
        house->allItems.emplace_back(&b);
        house->allPrankToolBundle.emplace_back(&b);
        return &b;
    }
    // alwaysShown becomes isActive, the authored visibility that applies when no part of the
    // record asks for the item.
    game::Item* Plain(const std::string& name, ItemID id, bool alwaysShown) {
        auto& item = Child(name).AddComponent<game::Item>();
        item.itemID = id;
        item.isActive = alwaysShown;
        house->allItems.emplace_back(&item);
        return &item;
    }
    // Init with the house's own record for `level`, as the creator does.
    void Init(int level, bool preview) {
        // The record is copied in again on each call, so changes a test makes to info between two
        // calls take effect. The look-up uses fromLevel while playingLevel carries the level asked
        // for, so Init(0, ...) and Init(1, ...) differ only in the level number.
        house->levelInfos = {info};
        house->playingLevel = level;
        house->Init(house->GetLevelInfo(info.fromLevel), preview);
    }
    // Reads the object's own switch, not that of its parents, so the answer shows what Init did to
    // this very item.
    static bool Shown(const eng::Component* c) { return c->gameObject().activeSelf(); }
    // Compares addresses, so another object with the same item id does not count as a match.
    template <typename T>
    static bool Holds(const std::vector<eng::Ref<T>>& list, const T* item) {
        for (const auto& r : list)
            if (r.Get() == item) return true;
        return false;
    }
    // Drops the amounts and keeps the order, so a whole bundle can be compared with a plain list
    // of ids.
    static std::vector<ItemID> ToolIds(const game::PrankToolBundle* b) {
        std::vector<ItemID> out;
        for (const auto& t : b->Tools) out.push_back(t.itemID);
        return out;
    }

    game::LevelPrefab* house = nullptr;
    ScheduleEnemy* enemy = nullptr;
    game::PrankObjective *chair = nullptr, *sofa = nullptr, *video = nullptr;
    game::PrankToolBundle *shelf = nullptr, *bin = nullptr;
    game::Item *wardrobe = nullptr, *painting = nullptr, *bed = nullptr;
    std::vector<game::EnemyCamera*> cameras;
    // The record under test. Change it before calling Init; the house only sees it from then on.
    game::LevelInfo info;
};

TEST_F(LevelPrefabTest, OnlyTheRecordsTargetsAreActiveWithTheirScores) {
    Init(1, false);
    EXPECT_TRUE(Holds(house->allPrankObjectivesCopy, chair));
    EXPECT_FALSE(Holds(house->allPrankObjectivesCopy, sofa));
    EXPECT_EQ(chair->PrankPoint, 45);
    EXPECT_TRUE(Shown(chair));
    EXPECT_FALSE(Shown(sofa));
}

// The record never names the video trap, so the level number alone decides whether it joins. For
// the same reason it has no score of its own and gets the default one.
TEST_F(LevelPrefabTest, ACurrencyTrapJoinsFromLevelOneButNotOnLevelZero) {
    Init(0, false);
    EXPECT_FALSE(Holds(house->allPrankObjectivesCopy, video));
    EXPECT_FALSE(Shown(video));
    // The same house is set up a second time, which also shows that a target switched off by one
    // Init can come back in the next.
    Init(1, false);
    EXPECT_TRUE(Holds(house->allPrankObjectivesCopy, video));
    EXPECT_TRUE(Shown(video));
    EXPECT_EQ(video->PrankPoint, game::LevelInfo::kDefaultPrankScore);
}

// On level 0 only the chair is a target, so glue is the only tool needed. The shelf goes from
// three tools to one, and the bin loses its only tool and drops out.
TEST_F(LevelPrefabTest, InPlayBundlesLoseUnneededToolsAndABundleLeftEmptyIsHidden) {
    Init(0, false);
    EXPECT_EQ(ToolIds(shelf), std::vector{ItemID::KeoDinh});
    EXPECT_TRUE(Shown(shelf));
    EXPECT_TRUE(Holds(house->allPrankToolBundleCopy, shelf));
    EXPECT_FALSE(Holds(house->allPrankToolBundleCopy, bin));
    EXPECT_FALSE(Shown(bin));
}

// A preview copy is set up again for other levels, so removing tools would be lasting harm: the
// cushion would be missing once a later record names the sofa. The bin is hidden, yet its tool
// list stays whole.
TEST_F(LevelPrefabTest, ThePreviewLeavesUnneededBundlesOutButKeepsEveryTool) {
    Init(0, true);
    EXPECT_EQ(ToolIds(shelf), (std::vector{ItemID::KeoDinh, ItemID::PhoMat, ItemID::TuiXiHoi}));
    EXPECT_EQ(ToolIds(bin), std::vector{ItemID::PhoMat});
    EXPECT_FALSE(Holds(house->allPrankToolBundleCopy, bin));
    EXPECT_FALSE(Shown(bin));
    // Stepping to a level that needs the cushion too: the same copy, set up again.
    info.prankObjectives = {ItemID::GheTua, ItemID::GheSofa};
    Init(0, true);
    EXPECT_TRUE(Shown(sofa));
    EXPECT_TRUE(Holds(house->allPrankToolBundleCopy, shelf));
}

// Both items are outside the targets and the routine, and differ only in isActive. The painting
// needs an entry in decorItems to appear; the wardrobe does not.
TEST_F(LevelPrefabTest, DecorationIsShownAndOtherItemsKeepTheirAuthoredVisibility) {
    Init(0, false);
    EXPECT_FALSE(Shown(painting));
    EXPECT_TRUE(Shown(wardrobe));  // authored to stand in every level
    info.decorItems = {ItemID::TranhTuong};
    Init(0, false);
    EXPECT_TRUE(Shown(painting));
}

TEST_F(LevelPrefabTest, TheEnemysScheduleIsHisRoutineItemsTasksInRoutineOrder) {
    Init(0, false);
    // Two tasks from the bed and one from the chair make three. The ASSERT stops the test here if
    // the count is wrong, before the indexes below could run past the end.
    ASSERT_EQ(enemy->schedule.size(), 3u);
    EXPECT_EQ(enemy->schedule[0], bed->enemyTasks[0]);
    EXPECT_EQ(enemy->schedule[1], bed->enemyTasks[1]);
    EXPECT_EQ(enemy->schedule[2], chair->enemyTasks[0]);
    EXPECT_FALSE(enemy->wasPreview);
    EXPECT_TRUE(Shown(bed));  // a routine item stays, though nothing else asks for it
    // Counts items, not tasks: the bed and the chair, though the schedule has three entries.
    EXPECT_EQ(house->activeRoutineItems().size(), 2u);
    EXPECT_EQ(enemy->runs, 0);  // in play he starts when the warm-up ends
}

// The unknown id stands first, so the test also shows that the rest of the routine is still read
// after it. The chair is not in this routine, which leaves the bed's two tasks.
TEST_F(LevelPrefabTest, ARoutineIdNamingNoItemIsSkippedWithAWarning) {
    info.routineItems = {ItemID::TuLanh, ItemID::Giuong};
    Init(0, false);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "TuLanh"));
    ASSERT_EQ(house->activeRoutineItems().size(), 1u);
    EXPECT_EQ(house->activeRoutineItems()[0].Get(), bed);
    EXPECT_EQ(enemy->schedule.size(), 2u);
}

// In the preview the enemy is started by Init itself, hence one run; in play the count stays at 0
// after Init.
TEST_F(LevelPrefabTest, ACameraWithoutAStateIsOffAndThePreviewRunsTheOthers) {
    Init(0, true);
    EXPECT_TRUE(Shown(cameras[0]));
    EXPECT_TRUE(cameras[0]->IsInit);
    EXPECT_FALSE(Shown(cameras[1]));
    EXPECT_FALSE(cameras[1]->IsInit);
    EXPECT_EQ(enemy->runs, 1);
    EXPECT_TRUE(enemy->wasPreview);
}

TEST_F(LevelPrefabTest, ACameraRecordNamingNoCameraIsNamedAndSwitchesNothingOn) {
    // This record is added behind the one from SetUp. Records are counted from 0, so the warning
    // calls it record 1.
    info.cameraStates.emplace_back(eng::Ref<game::EnemyCamera>(), std::vector{game::PetTaskType::EnemyCameraRotate});
    Init(0, false);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "camera record 1 names no security camera"));
    EXPECT_TRUE(cameras[0]->IsInit) << "the sound record still switches its camera on";
    EXPECT_FALSE(Shown(cameras[1]));
}

// Starts with the preview, where tool lists are whole, then goes on to play, which prunes them for
// good on this copy. The reverse order would leave nothing to find in the first half.
TEST_F(LevelPrefabTest, ItemLookUpsSearchEveryItemAndEveryBundleUsedOrNot) {
    Init(0, true);
    EXPECT_EQ(house->GetItem(ItemID::Giuong), bed);
    EXPECT_EQ(house->GetItem(ItemID::TuLanh), nullptr);
    // The shelf and the bin both offer this tool; the shelf was added first and wins. The bin is
    // not in use, but it is still searched.
    EXPECT_EQ(house->GetBundleItem(ItemID::PhoMat), shelf);  // the first offering it
    EXPECT_EQ(house->GetBundleItem(ItemID::Loxo), nullptr);
    // In play the unneeded tools are gone from every bundle, the unused bin's included.
    Init(0, false);
    EXPECT_EQ(house->GetBundleItem(ItemID::KeoDinh), shelf);
    EXPECT_EQ(house->GetBundleItem(ItemID::PhoMat), nullptr);
}

// The fixture gives the house no navigation data, so the error is expected here; the check on the
// chair shows that Init carries on with the targets despite it.
TEST_F(LevelPrefabTest, AHouseWithoutNavDataIsLoggedAndStillSetUp) {
    Init(0, false);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Navmesh Data Cannot Null!"));
    EXPECT_TRUE(Holds(house->allPrankObjectivesCopy, chair));
}

// The creator's order: the first move speaks, then shows a path; each pick or set-up first hides the
// path on entering, then shows the next path and speaks the next message.
TEST_F(LevelPrefabTest, TheTutorialEndsOnceWhenBothQueuesHaveRunOut) {
    // With two steps in both cases, only the number of messages changes which queue runs out last,
    // and so which call has to fire the end event.
    const struct {
        const char* name;
        std::vector<std::string> messages;
        bool endsAtSecondMessage;
    } cases[] = {{"as many messages as steps: the last message ends it", {"pick", "set"}, true},
                 {"fewer messages: hiding the last path ends it", {"pick"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        info.tutItems = {ItemID::Bundle_TuSach, ItemID::GheTua};
        info.tutMessages = c.messages;
        // A tutorial ends once per house copy, so each case takes a new one.
        house = &Child("fresh").AddComponent<game::LevelPrefab>();
        // The new house gets only the two items that the steps name. They remain children of the
        // first house, as the look-up goes by this list.
        house->allItems = {eng::Ref<game::Item>(shelf), eng::Ref<game::Item>(chair)};
        Init(0, false);
        int ended = 0;
        // The event is shared by all houses, and the listener of the previous case refers to a
        // counter that has gone out of scope. It must be removed before this case can fire the
        // event.
        game::GameEventsSystem::OnEndTutorial.RemoveAllListeners();
        game::GameEventsSystem::OnEndTutorial.AddListener([&ended] { ++ended; });
        house->InitTutorial();
        EXPECT_TRUE(house->ShowTutMessage());
        EXPECT_TRUE(house->ShowTutFootStep());
        EXPECT_EQ(house->CurTutMessage(), "pick");
        EXPECT_EQ(house->CurTutItem(), ItemID::Bundle_TuSach);
        house->HideTutFootStep();
        EXPECT_TRUE(house->ShowTutFootStep());
        // With two messages this call shows the last one and returns true, and the event has fired
        // by then although the second path is still up. With one message there is nothing left to
        // show, so it returns false and the end waits for the path to be hidden.
        EXPECT_EQ(house->ShowTutMessage(), c.endsAtSecondMessage);
        EXPECT_EQ(ended, c.endsAtSecondMessage ? 1 : 0);
        house->HideTutFootStep();
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(house->IsTutEnd());
        EXPECT_EQ(house->CurTutItem(), ItemID::None);
        // Asks again after the end: hiding once more must not fire the event a second time, and
        // there is no further path to show.
        house->HideTutFootStep();
        EXPECT_FALSE(house->ShowTutFootStep());
        EXPECT_EQ(ended, 1);
    }
}

// Empty queues must not pass for finished ones. Without steps or messages the same calls do
// nothing, and IsTutEnd stays false because no tutorial took place.
TEST_F(LevelPrefabTest, ALevelWithoutTutorialNeverEndsOne) {
    Init(0, false);
    int ended = 0;
    game::GameEventsSystem::OnEndTutorial.AddListener([&ended] { ++ended; });
    house->InitTutorial();
    EXPECT_FALSE(house->ShowTutMessage());
    house->HideTutFootStep();
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(house->IsTutEnd());
}
