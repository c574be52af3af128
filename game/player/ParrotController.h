#pragma once
#include <memory>

#include "game/player/PetAttackTask.h"
#include "game/player/PlayerPetController.h"

namespace game {

// The parrot: follows the player and pecks the enemy when it sees him, at most once per attack
// cool-down. The enemy stays put playing his beaten-by-parrot clip, then stays a moment angry.
class ParrotController : public PlayerPetController {
public:
    static constexpr float kFollowPeriod = 10.f;

    void Init() override;
    void DetectedEnemy(BaseAnimation* target) override;

    // Built the first time the parrot attacks; none before.
    [[nodiscard]] const std::shared_ptr<PetAttackTask>& AttackTask() const { return petAttackTask; }
    // A one-shot enemy stay task for `enemy` playing `clip`.
    [[nodiscard]] static BaseStateMachine::TaskPtr EnemyStayTask(BaseBotAnimation& enemy, AnimationClipName clip,
                                                                 Task::TaskPriority priority, bool canDetect);

private:
    std::shared_ptr<PetAttackTask> petAttackTask;
};

}  // namespace game
