/*
 * Checks tool bundles, prank targets, covers and the door as they are authored, mostly by calling
 * their trigger handlers directly and stepping the world so that the routines they start can
 * finish. Picking fills the player's inventory, a finished set-up spends from it, and a target's
 * state records how far a prank has got. Covers, the door and the enemy's sight pass are checked
 * against the same player, game manager and event hub that the fixture supplies. The last two
 * tests guard the authored data: the target prefabs, and how the loader refuses an id outside
 * their range.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/PrefabLoader.h"
#include "engine/core/Time.h"
#include "game/core/EnumUtil.h"
#include "game/data/ItemIDNames.h"
#include "game/enemies/EnemyController.h"
#include "game/level/CoverObject.h"
#include "game/level/Door.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/GameEventsSystem.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using S = game::PrankObjectiveState;

class LevelObjectsTest : public LevelFixture {};

TEST_F(LevelObjectsTest, ToolsArePickedOnceAndConsumedOnlyByAFinishedSetup) {
    eng::GameObject& shelf = Place("Level/Bundles/Bundle_TuSach", {3.f, 0.f, 0.f});
    auto& bundle = *shelf.GetComponent<game::PrankToolBundle>();
    game::PlayerController& player = Player();
    int picked = 0;
    game::GameEventsSystem::OnPlayerPickToolSuccess.AddListener([&](game::PrankToolBundle*) { ++picked; });
    // Both entries land before a single step runs, so the second arrives while the first pick is
    // still unfinished and must not start another.
    for (int walk = 0; walk < 2; ++walk) player.OnTriggerEnter(*bundle.triggerCollider);
    Step(240);
    EXPECT_TRUE(bundle.isPicked());
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(inventory->Count(game::ItemID::KeoDinh), 3) << "walking in twice picks once";

    // An interrupted set-up keeps the tools; a finished one takes exactly what was required.
    game::PrankObjective& chair = Target("GheTua");
    chair.Setup();
    player.OnTriggerEnter(*chair.triggerCollider);
    // The set-up has to be under way here, or the interruption below would have nothing to break.
    ASSERT_EQ(chair.State(), S::Setup);
    // The enemy comes to use the chair mid-way: the set-up is abandoned and must start again.
    player.OnEnemyStartUse(nullptr, &chair);
    chair.SetState(S::Wait);
    // Stepped back out of the volume the set-up pose put him in, so only the call below walks in.
    player.transform().SetPosition({0.f, 0.9f, -5.f});
    // Long enough for a whole set-up to finish, as the same 240 steps do further down. An
    // abandoned routine that kept running would turn the chair Ready and spend a tool.
    Step(240);
    EXPECT_EQ(chair.State(), S::Wait);
    EXPECT_EQ(inventory->Count(game::ItemID::KeoDinh), 3);
    player.OnTriggerEnter(*chair.triggerCollider);
    Step(240);
    EXPECT_EQ(chair.State(), S::Ready);
    // One finished set-up costs one tool: 3 before, 2 after.
    EXPECT_EQ(inventory->Count(game::ItemID::KeoDinh), 2);
    // Walking into a chair that is already Ready must not start a second set-up, so the count
    // stays at 2.
    player.OnTriggerEnter(*chair.triggerCollider);
    Step(240);
    EXPECT_EQ(inventory->Count(game::ItemID::KeoDinh), 2);
    EXPECT_EQ(inventory->Count(game::ItemID::Hand), game::PlayerInventoryBehaviour::kHandCount);
}

TEST_F(LevelObjectsTest, ABundleWithNoToolsIsReportedAndNeverPicked) {
    eng::GameObject& bin = Place("Level/Bundles/Bundle_ThungRac_Toilet");
    // The bundle is emptied and copied while inactive, and the copy is renamed before it is
    // switched on. The warning quotes the object's name, so it has to be 'EmptyBin' by the time
    // the bundle can report.
    bin.SetActive(false);
    bin.GetComponent<game::PrankToolBundle>()->Tools.clear();
    eng::GameObject& empty = eng::Instantiate(bin);
    empty.SetName("EmptyBin");
    empty.SetActive(true);
    game::PlayerController& player = Player();
    player.OnTriggerEnter(*empty.GetComponent<eng::Collider>());
    EXPECT_FALSE(empty.GetComponent<game::PrankToolBundle>()->isPicked());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Tool bundle 'EmptyBin' holds no tools"));
}

TEST_F(LevelObjectsTest, AHiddenPlayerCannotBeDetectedAndLeavingRestoresTheMarker) {
    eng::GameObject& wardrobe = Place("Level/Covers/Cover_TuQuanAo");
    auto& cover = *wardrobe.GetComponent<game::CoverObject>();
    ASSERT_NE(cover.MarkerMaterial(), nullptr);
    // Copied by value before hiding, because the cover recolours this same material and must later
    // put back exactly this colour.
    const glm::vec4 before = cover.MarkerMaterial()->color();
    game::PlayerController& player = Player();
    auto& enemy = world().CreateGameObject("Enemy").AddComponent<game::EnemyController>();
    EXPECT_TRUE(enemy.CanDetectCharacter(&player));

    cover.OnTriggerEnter(*player.GetComponent<eng::Collider>());
    EXPECT_TRUE(player.IsHiding());
    EXPECT_EQ(player.CurCoverObject(), &cover);
    EXPECT_FALSE(enemy.CanDetectCharacter(&player));
    EXPECT_EQ(cover.MarkerMaterial()->color(), game::CoverObject::kHiddenColor);

    cover.OnTriggerExit(*player.GetComponent<eng::Collider>());
    EXPECT_FALSE(player.IsHiding());
    EXPECT_TRUE(enemy.CanDetectCharacter(&player));
    EXPECT_EQ(cover.MarkerMaterial()->color(), before);

    // Hidden again without a matching exit, so only the caught event can bring him back into view.
    cover.OnTriggerEnter(*player.GetComponent<eng::Collider>());
    game::GameEventsSystem::OnPlayerHasBeenCaught.Invoke(&enemy, &player);
    EXPECT_FALSE(player.IsHiding()) << "a caught player is shown before the capture plays";
}

// A watcher whose sight pass springs a Seen trap it sees.
class SpringingEnemy : public game::EnemyController {
public:
    void TriggerSeePrank(game::PrankObjective* prank) override {
        // The target's state is checked right after the sight pass with no step in between, so the
        // routine must reach DinhTrap before its first wait.
        eng::StartRoutine(*this, prank->PlayEnemySeeTriggerAnim(eng::Ref<game::EnemyController>(this)));
    }
};

TEST_F(LevelObjectsTest, ASeenTrapSpringsBySightButNotThroughAWall) {
    for (const bool wall : {false, true}) {
        SCOPED_TRACE(wall ? "wall between" : "clear view");
        game::PrankObjective& tree = Target("CayThong", {0.f, 0.f, 4.f});
        tree.SetState(S::Ready);
        // Replaces the whole list, so the second round does not look at the tree destroyed in the
        // first.
        gm->PrankObjects = {eng::Ref<game::PrankObjective>(&tree)};
        eng::GameObject& eye = world().CreateGameObject("Enemy");
        eye.transform().SetPosition({0.f, 1.f, 0.f});
        auto& enemy = eye.AddComponent<SpringingEnemy>();
        eng::GameObject* blocker = nullptr;
        if (wall) {
            eng::GameObject& w = world().CreateGameObject("Wall");
            blocker = &w;
            // The trap sight mask holds only the Objective and Wall layers, so on another layer
            // this box would not block the view. It stands at z = 2, halfway between the eye at 0
            // and the tree at 4, and is 4 m wide.
            w.SetLayer(game::GameLayers::Wall);
            w.transform().SetPosition({0.f, 1.f, 2.f});
            w.AddComponent<eng::BoxCollider>().size = {4.f, 3.f, 0.2f};
        }
        Step();
        enemy.DoUpdateSeePrankDetection();
        EXPECT_EQ(tree.State(), wall ? S::Ready : S::DinhTrap);
        // Both rounds use the same spots, so the first tree and eye must be gone before the second
        // pair is placed.
        world().Destroy(tree.gameObject());
        world().Destroy(eye);
        if (blocker) world().Destroy(*blocker);
        Step();
    }
}

TEST_F(LevelObjectsTest, TheDoorOpensForAWalkerAndItsSpringClosesIt) {
    eng::GameObject& doorObj = Place("Level/Door");
    auto& door = *doorObj.GetComponent<game::Door>();
    game::PlayerController& player = Player({0.f, 0.9f, -1.5f});
    eng::Rigidbody& body = *player.GetComponent<eng::Rigidbody>();
    float widest = 0.f;
    for (int i = 0; i < 90; ++i) {
        // 90 moves of 0.04 m carry him from z = -1.5 to about 2.1, through the doorway at the
        // origin, at 2 m/s.
        body.MovePosition(body.position() + glm::vec3(0.f, 0.f, 0.04f));
        Step(1, 0.02f);
        // The peak is kept because the leaf may already be swinging back when the walk ends, and
        // the absolute value accepts either direction of swing.
        widest = std::max(widest, std::abs(door.joint->angle()));
    }
    EXPECT_GT(widest, 20.f) << "the walker pushes the leaf open";
    EXPECT_TRUE(door.joint->useSpring) << "the player passing switches the spring on";
    // With the player gone nothing can hold the leaf, so the spring alone has 300 steps of 0.02 s,
    // or 6 seconds, to close it.
    player.gameObject().SetActive(false);
    Step(300, 0.02f);
    EXPECT_NEAR(door.joint->angle(), 0.f, 3.f) << "the spring swings it shut";

    // Both arguments are null, so the door's reaction cannot depend on who caught whom.
    game::GameEventsSystem::OnPlayerHasBeenCaught.Invoke(nullptr, nullptr);
    EXPECT_FALSE(door.joint->useSpring);
}

TEST_F(LevelObjectsTest, EveryPrankTargetIdHasAPlayablePrefab) {
    // The range includes both ends, which makes 55 ids. Each prefab is looked up by its enum name,
    // so that name, the file name and the authored itemID must agree.
    for (int id = 2000; id <= 2054; ++id) {
        const auto item = static_cast<game::ItemID>(id);
        const std::string name(game::EnumUtil::Name(item));
        SCOPED_TRACE(name);
        game::PrankObjective& p = Target(name);
        EXPECT_EQ(p.itemID, item);
        EXPECT_TRUE(p.IsInPlay());
        ASSERT_NE(p.triggerCollider.Get(), nullptr);
        EXPECT_TRUE(p.triggerCollider->isTrigger);
        EXPECT_EQ(p.gameObject().layer(), game::GameLayers::Objective);
        ASSERT_NE(p.animEnemy.Get(), nullptr);
        // The animator needs a state named after each enum value, so a new PrankObjectiveState
        // also needs a matching state in each target's animator.
        for (const auto s : game::EnumUtil::FromEnumToArray<S>())
            EXPECT_TRUE(p.animEnemy->HasState(0, std::string(game::EnumUtil::Name(s))));
        EXPECT_NE(p.GetAnimationInfo(game::AnimationClipName::DinhTrap), nullptr);
        EXPECT_NE(p.GetPlayerAnimTf(), nullptr);
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST_F(LevelObjectsTest, AnAuthoredTargetIdOutsideTheTableIsRefusedWithFileAndField) {
    // 2100 lies past the last valid id, 2054. The object is still built, but its id falls back to
    // None.
    const nlohmann::json doc = {{"root", {{"id", 1}, {"name", "Odd"}, {"components", {
        {{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}},
        {{"type", "PrankObjective"}, {"fields", {{"itemID", 2100}}}}}}}}};
    const eng::GameObject* odd = eng::PrefabLoader::BuildTemplate(doc, "Level/Targets/Odd.json");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->GetComponent<game::PrankObjective>()->authoredID.value, game::ItemID::None);
    EXPECT_TRUE(log.Contains("Level/Targets/Odd.json"));
    EXPECT_TRUE(log.Contains("itemID"));
    EXPECT_TRUE(log.Contains("outside 2000..2054"));
}

}  // namespace
