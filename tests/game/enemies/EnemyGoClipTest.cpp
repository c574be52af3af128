// A go-to task's own walk: with a goClip the enemy walks and runs with it for the trip, and the
// skin's clips come back only when his clip set is rebuilt (the use at a prank target does it),
// not merely because the next go-to has none.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "game/characters/AnimationClipName.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerSkinPrefab.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using game::AnimationClipName;
using game::EnemyController;
using game::ItemID;

class EnemyGoClipTest : public EnemyFixture {
protected:
    // The clip his animator plays for the state of `name` now.
    [[nodiscard]] static eng::ClipPtr Playing(const EnemyController& enemy, AnimationClipName name) {
        const eng::Animator* animator = enemy.Anim();
        return animator && animator->Overrides() ? animator->Overrides()->Get(game::ClipStateName(name)) : nullptr;
    }
    [[nodiscard]] static eng::ClipPtr SkinClip(const EnemyController& enemy, AnimationClipName name) {
        game::PlayerSkinPrefab* skin = enemy.skin.Get();
        const game::AnimationInfo* info = skin ? skin->GetAnimationInfo(name) : nullptr;
        return info ? info->clip : nullptr;
    }
    [[nodiscard]] static bool Going(const EnemyController& enemy, const game::Item& to) {
        const game::EnemyTask* task = enemy.CurrentTask();
        return task && task->TaskType == game::EnemyTaskType::EnemyGoTo && task->TargetObjective.Get() == &to;
    }
};

TEST_F(EnemyGoClipTest, AGoClipReplacesTheWalkForItsTripAndStaysUntilTheClipsAreRebuilt) {
    struct Case {
        const char* name;
        bool firstStopIsAPrankTarget;  // his use there rebuilds the clip set
        bool skinWalkAfter;
    };
    for (const Case& k : {Case{"plain item, then a plain go", false, false},
                          Case{"prank target used, then a plain go", true, true}}) {
        SCOPED_TRACE(k.name);
        EnemyController& enemy = SkinnedEnemy({-4.f, 0.f, -4.f});
        game::Item* first = k.firstStopIsAPrankTarget ? static_cast<game::Item*>(&Target("Tivi", {3.f, 0.f, -3.f}))
                                                      : &Spot("First", {3.f, 0.f, -3.f}, ItemID::BanAn);
        game::Item& second = Spot("Second", {-3.f, 0.f, 3.f}, ItemID::Giuong);
        auto limp = std::make_shared<eng::AnimationClip>();
        limp->name = "Limp";
        limp->length = 1.f;
        auto withClip = GoTo(*first);
        withClip->goClip = limp;
        Start(enemy, {withClip, GoTo(second)});
        ASSERT_NE(enemy.Anim(), nullptr) << "the skin brought its animator";
        const eng::ClipPtr skinWalk = SkinClip(enemy, AnimationClipName::Walk);
        ASSERT_NE(skinWalk, nullptr);
        ASSERT_NE(skinWalk, limp);
        Step(2, 0.02f);
        EXPECT_EQ(Playing(enemy, AnimationClipName::Walk), limp) << "on the first trip";
        EXPECT_EQ(Playing(enemy, AnimationClipName::Run), limp);
        ASSERT_TRUE(StepUntil([&] { return Going(enemy, second); }));
        Step(2, 0.02f);
        EXPECT_EQ(Playing(enemy, AnimationClipName::Walk), k.skinWalkAfter ? skinWalk : limp) << "on the second trip";
        world().Destroy(first->gameObject());
        world().Destroy(second.gameObject());
        world().Destroy(enemy.gameObject());
        Step();
    }
}

}  // namespace
