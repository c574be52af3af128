#pragma once
#include "engine/core/Ref.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/characters/PetTaskCoroutine.h"

namespace game {

class PetAttackTask;

// Body of PetAttackTask: runs the pet to its victim, hands the victim its beaten and after-beaten
// tasks, then puts the pet on the victim's model and plays the attack. Ending or being pushed
// aside turns the pet's navigation back on.
class PetAttackTaskCoroutine : public PetTaskCoroutine {
public:
    static constexpr float kContactMargin = 0.05f;

    [[nodiscard]] eng::Routine UpdateTask() override;
    void DoneTask() override;
    void StopTask() override;

    // Arrived when the agent reports it, or when the two agents' edges are within the margin.
    [[nodiscard]] static bool HasReached(BaseBotAnimation& pet, const BaseBotAnimation& target);

private:
    [[nodiscard]] eng::Routine RunToTarget();
    [[nodiscard]] eng::Routine HandOverTasks();
    [[nodiscard]] eng::Routine PlayAttack();
    void EnableAgent() const;

    PetAttackTask* record = nullptr;
    eng::Ref<BaseBotAnimation> target;
    eng::Ref<BaseBotAnimation> pet;
};

}  // namespace game
