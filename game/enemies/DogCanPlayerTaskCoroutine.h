#pragma once
#include "engine/core/Ref.h"
#include "game/characters/PetTaskCoroutine.h"

namespace game {

class BaseBotAnimation;
class PlayerController;

// Body of the guard dog's block: runs the player down at full speed, then holds him still (he
// cannot move) at the dog's place for the record's duration, both playing the hold clip. However
// the task ends (done, pre-empted by the cat's beating or a bark, or stopped), the player can move
// again at once.
class DogCanPlayerTaskCoroutine : public PetTaskCoroutine {
public:
    // Within this flat distance of the player the dog has him, even before its agent says it has
    // arrived at a target that keeps moving away.
    static constexpr float kHoldReach = 0.6f;

    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;
    void DoneTask() override;
    void StopTask() override;

    [[nodiscard]] bool IsHolding() const { return holding; }
    // Lets the player move again; the dog calls it when it is stopped with the block running,
    // since a stopped task hears no done or stop.
    void Release();

    eng::Ref<BaseBotAnimation> enemy;
    eng::Ref<PlayerController> player;

private:
    [[nodiscard]] eng::Routine RunDown();
    [[nodiscard]] eng::Routine Hold();
    [[nodiscard]] bool HasCaught() const;

    bool holding = false;
};

}  // namespace game
