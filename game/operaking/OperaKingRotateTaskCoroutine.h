#pragma once
#include "game/characters/PetTaskCoroutine.h"

namespace game {

// Body of the spin: turns the character on the spot for 1 or 2 s (drawn at each start), then ends
// so the rotation moves on. A chaser's body flips its way at every start; the player's takes the
// way his record holds.
class OperaKingRotateTaskCoroutine : public PetTaskCoroutine {
public:
    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;

    [[nodiscard]] float Dir() const { return dir; }
    [[nodiscard]] float Duration() const { return duration; }

private:
    float rotateSpeed = 0.f;
    float duration = 0.f;
    float dir = 1.f;
};

}  // namespace game
