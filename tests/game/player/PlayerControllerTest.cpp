// What the player does besides walking: set-ups that need their tools, the boosters of one level,
// and fading out of sight.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemyController.h"
#include "game/play/GameEventsSystem.h"
#include "game/player/GhostEffectUpdater.h"
#include "game/player/PlayerSkinPrefab.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using S = game::PrankObjectiveState;
using game::ItemID;

class PlayerControllerTest : public PlayerFixture {
protected:
    // Frames from walking into `target` until its trap is Ready (or the limit).
    int FramesToSetUp(game::PlayerController& p, game::PrankObjective& target, int limit = 1000) {
        p.OnTriggerEnter(*target.triggerCollider);
        int frames = 0;
        while (target.State() != S::Ready && frames < limit) {
            Frames(1);
            ++frames;
        }
        Frames(2);  // the player's wrapper resumes after the target's routine has ended
        return frames;
    }
    [[nodiscard]] std::vector<eng::MeshRenderer*> SkinRenderers(const game::PlayerController& p) const {
        return p.Skin()->gameObject().GetComponentsInChildren<eng::MeshRenderer>();
    }
};

TEST_F(PlayerControllerTest, ASetUpNeedsItsToolsAndTakesExactlyThem) {
    game::PlayerController& p = MakePlayer();
    game::PrankObjective& chair = Target("GheTua", {0.f, 0.f, 6.f});
    chair.Setup();
    ASSERT_EQ(chair.State(), S::Wait);
    std::vector<bool> entered;
    int fails = 0, successes = 0;
    game::GameEventsSystem::OnPlayerEnterUseTool.AddListener(
        [&](game::PrankObjective*, const std::vector<game::ToolInfo>&, bool enough) { entered.push_back(enough); });
    game::GameEventsSystem::OnPlayerUseToolFail.AddListener(
        [&](const std::vector<game::ToolInfo>&, game::PrankObjective*) { ++fails; });
    game::GameEventsSystem::OnPlayerUseToolSuccess.AddListener([&](game::PrankObjective*) { ++successes; });
    const auto complaints = [this] { return log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error); };
    int before = complaints();

    // Without the glue: the HUD is told what is missing and nothing starts.
    EXPECT_EQ(FramesToSetUp(p, chair, 100), 100);
    EXPECT_EQ(chair.State(), S::Wait);
    EXPECT_EQ(entered, std::vector<bool>{false});
    EXPECT_EQ(fails, 0);
    EXPECT_FALSE(p.IsUsing());
    EXPECT_EQ(complaints(), before) << "walking in without tools is normal play";

    inventory->Put(ItemID::KeoDinh, 3);
    const int score = gm->userScore;
    EXPECT_LT(FramesToSetUp(p, chair), 1000);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(inventory->Count(ItemID::KeoDinh), 2) << "one glue, as the chair requires";
    EXPECT_EQ(gm->userScore, score + 10) << "the set-up score";

    // A target that is no longer waiting is normal play: nothing happens and nothing is logged.
    before = complaints();
    p.OnTriggerEnter(*chair.triggerCollider);
    Frames(100);
    EXPECT_EQ(inventory->Count(ItemID::KeoDinh), 2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(complaints(), before);
}

TEST_F(PlayerControllerTest, BoostersChangeThisPlayersSpeedAndSetUpTime) {
    game::PlayerController& other = MakePlayer({5.f, 0.9f, 0.f});
    auto& otherMover = *mover;
    game::PlayerController& p = MakePlayer();
    const float base = mover->movementSpeed;

    game::PrankObjective& first = Target("GheTua", {0.f, 0.f, 6.f});
    first.Setup();
    inventory->Put(ItemID::KeoDinh, 2);
    const int plain = FramesToSetUp(p, first);

    game::GameEventsSystem::OnPlayerActiveBooster.Invoke(&other, ItemID::Haste);
    game::GameEventsSystem::OnPlayerActiveBooster.Invoke(&p, ItemID::FastMove);
    EXPECT_FLOAT_EQ(otherMover.movementSpeed, base * 2.f) << "only the player named gets it";
    EXPECT_FLOAT_EQ(mover->movementSpeed, base * 2.f);
    EXPECT_NE(p.GetComponent<game::GhostEffectUpdater>(), nullptr) << "a fast player leaves a trail";
    game::GameEventsSystem::OnPlayerActiveBooster.Invoke(&p, ItemID::FastMove);
    EXPECT_FLOAT_EQ(mover->movementSpeed, base * 4.f) << "a second one doubles again";
    EXPECT_FLOAT_EQ(p.SetupTrapMultiplier(), 1.f);

    game::GameEventsSystem::OnPlayerActiveBooster.Invoke(&p, ItemID::FastHand);
    EXPECT_FLOAT_EQ(p.Anim()->GetFloat(game::PlayerController::kSetupClipSpeed), 3.f);
    game::PrankObjective& second = Target("GheTua", {0.f, 0.f, -6.f});
    second.Setup();
    const int fast = FramesToSetUp(p, second);
    EXPECT_NEAR(static_cast<float>(fast), static_cast<float>(plain) * game::PlayerController::kFastHandMultiplier, 2.f)
        << plain << " frames before the booster";
    EXPECT_EQ(audio->Count("SetupTrap"), 2);
}

TEST_F(PlayerControllerTest, InvisibilityFadesHimOutOfSightForThirtySecondsAndRestarts) {
    game::PlayerController& p = MakePlayer();
    auto& enemy = world().CreateGameObject("Enemy").AddComponent<game::EnemyController>();
    const std::vector<eng::MeshRenderer*> parts = SkinRenderers(p);
    ASSERT_FALSE(parts.empty());
    const auto invisible = [&] { return parts.front()->material().GetFloat(game::PlayerController::kInvisibleProperty); };
    ASSERT_TRUE(enemy.CanDetectCharacter(&p));

    game::GameEventsSystem::OnPlayerActiveBooster.Invoke(&p, ItemID::InvisibleMan);
    EXPECT_TRUE(p.IsHiding());
    EXPECT_FALSE(enemy.CanDetectCharacter(&p));
    Frames(75);  // half the 3 s fade
    EXPECT_GT(invisible(), 0.1f);
    EXPECT_LT(invisible(), 0.9f);
    Frames(100);
    for (eng::MeshRenderer* r : parts) EXPECT_FLOAT_EQ(r->material().GetFloat(game::PlayerController::kInvisibleProperty), 1.f);

    // 20 s in, a second booster: the 30 s start again; no second fade, he is already unseen.
    Frames(1000 - 175);
    game::GameEventsSystem::OnPlayerActiveBooster.Invoke(&p, ItemID::InvisibleMan);
    Frames(1250);  // 45 s after the first: the first period would have ended at 30 s
    EXPECT_TRUE(p.IsHiding());
    EXPECT_FLOAT_EQ(invisible(), 1.f);
    Frames(300);  // 51 s: 30 s after the second booster
    EXPECT_FALSE(p.IsHiding());
    EXPECT_TRUE(enemy.CanDetectCharacter(&p));
    Frames(160);
    EXPECT_FLOAT_EQ(invisible(), 0.f);
}

TEST_F(PlayerControllerTest, CaptureStopsTheSetUpButNotTheInvisibilityCountdown) {
    game::PlayerController& p = MakePlayer();
    game::PrankObjective& chair = Target("GheTua", {0.f, 0.f, 6.f});
    chair.Setup();
    inventory->Put(ItemID::KeoDinh, 1);
    game::GameEventsSystem::OnPlayerActiveBooster.Invoke(&p, ItemID::InvisibleMan);
    p.OnTriggerEnter(*chair.triggerCollider);
    Frames(10);
    ASSERT_TRUE(p.IsUsing());
    auto& enemy = world().CreateGameObject("Enemy").AddComponent<game::EnemyController>();
    game::GameEventsSystem::OnPlayerHasBeenCaught.Invoke(&enemy, &p);
    Frames(400);
    EXPECT_NE(chair.State(), S::Ready) << "the set-up died with the capture";
    EXPECT_EQ(inventory->Count(ItemID::KeoDinh), 1) << "and kept its tools";
    Frames(1200);
    EXPECT_FALSE(p.IsHideInvis) << "the countdown runs on the game manager";
}

}  // namespace
