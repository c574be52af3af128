// The loss path of the real game through the on-screen stick: a finger that keeps walking the
// player into the enemy's face, as a careless player would, ends level 1 lost with him beaten.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/debug/AutopilotPlanner.h"
#include "game/enemies/EnemyController.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/play/GameScene.h"
#include "game/play/LevelDirectStart.h"
#include "game/player/PlayerController.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

class AutopilotLossTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        GameEventsSystem::RemoveAllListenersOfAllEvents();
        GameScene::LoadAtLevel(1);
        ASSERT_TRUE(StepUntilScene("GameScene"));
    }
    void TearDown() override {
        GameScene::startLevel = 0;
        ScreensFixture::TearDown();
    }

    // One frame of a thumb on the stick pushing the player towards `goal`.
    void PushTowards(const glm::vec3& goal) {
        const eng::Joystick* stick = eng::FindObjectOfType<eng::Joystick>();
        const auto* area = stick ? stick->GetComponent<eng::RectTransform>() : nullptr;
        const auto* canvas = stick ? stick->GetComponentInParent<eng::Canvas>() : nullptr;
        const CameraManager* camera = CameraManager::Instance();
        const eng::Transform* pivot = camera ? camera->gameplayCameraPivotPos.Get() : nullptr;
        const PlayerController* player = GameManager::Instance()->pController.Get();
        // Once he is caught the controls are gone: the thumb only waits.
        if (!area || !canvas || !pivot || !player) return Step(1);
        const auto corners = area->GetCanvasCorners();
        const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f * canvas->scaleFactor();
        const auto flat = [](glm::vec3 v) { return glm::vec3(v.x, 0.f, v.z); };
        const glm::vec2 stickValue = AutopilotPlanner::JoystickFor(flat(goal - player->GetPos()), flat(pivot->forward()),
                                                                   flat(pivot->right()));
        if (!down) {
            down = true;
            eng::Input::SimulateTouch(kFinger, eng::Input::TouchAction::Down, centre);
        } else {
            eng::Input::SimulateTouch(kFinger, eng::Input::TouchAction::Move, centre + stickValue * 80.f);
        }
        Step(1);
    }

    // A step and a half ahead of him, where he looks.
    [[nodiscard]] static glm::vec3 InFrontOf(const EnemyController& enemy) {
        const glm::vec3 ahead = enemy.transform().forward();
        return enemy.GetPos() + glm::normalize(glm::vec3(ahead.x, 0.f, ahead.z)) * 1.5f;
    }

    static constexpr int kFinger = 3;
    bool down = false;
};

TEST_F(AutopilotLossTest, WalkingIntoTheEnemysViewEndsTheLevelLostWithThePlayerBeaten) {
    for (int frame = 0; frame < 900; ++frame) {
        const GameManager* gm = GameManager::Instance();
        if (gm && gm->pController && gm->state() == GameManager::GameState::Playing) break;
        Step(1);
    }
    GameManager* gm = GameManager::Instance();
    ASSERT_TRUE(gm && gm->pController && gm->eController) << "level 1 is not in play";
    bool beaten = false;
    GameEventsSystem::OnPlayerBeaten.AddListener([&beaten] { beaten = true; });
    for (int frame = 0; frame < 60 * 60 && gm->state() != GameManager::GameState::Over; ++frame)
        PushTowards(InFrontOf(*gm->eController));
    eng::Input::SimulateTouch(kFinger, eng::Input::TouchAction::Up, glm::vec2(0.f));
    EXPECT_TRUE(beaten) << "the enemy beat the player";
    EXPECT_STREQ(LevelDirectStart::Outcome(), "lost");
    EXPECT_NE(LevelDirectStart::ResultLine(1).find("outcome=lost pranks=0/2"), std::string::npos)
        << LevelDirectStart::ResultLine(1);
}

}  // namespace
}  // namespace game::test
