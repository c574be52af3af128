#pragma once
#include "game/characters/PetTaskCoroutine.h"

namespace game {

// Body of a PetGoto record: walks the record's path point by point, or, without a path, stays
// where the character is for the record's duration (else its clip's length) playing the clip.
// The guard dog runs it for the cat's beaten and after-beaten tasks.
class PetGotoTaskCoroutine : public PetTaskCoroutine {
public:
    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;

    [[nodiscard]] int PathIndex() const { return pathIndex; }
    [[nodiscard]] float Duration() const { return duration; }

private:
    [[nodiscard]] eng::Routine WalkPath();

    int pathIndex = 0;
    float duration = 0.f;
};

}  // namespace game
