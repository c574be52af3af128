#pragma once
#include "engine/core/Ref.h"
#include "game/characters/BaseAnimation.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/characters/PetTaskCoroutine.h"

namespace game {

class PetFollowOtherTask;

// Body of PetFollowOtherTask: keeps the pet running to the spot just behind its target for the
// record's period, re-aiming every frame, then ends so the looping record starts over.
class PetFollowOtherTaskCoroutine : public PetTaskCoroutine {
public:
    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;

private:
    // Sends the pet behind the target; false when either is gone.
    bool AimBehindTarget();

    PetFollowOtherTask* record = nullptr;
    eng::Ref<BaseAnimation> target;
    eng::Ref<BaseBotAnimation> pet;
    float startTime = 0.f;
};

}  // namespace game
