#pragma once
#include <glm/glm.hpp>

#include "game/characters/PetTaskCoroutine.h"

namespace game {

// Body of a chaser's run: one time in four straight at the player, otherwise 10 m ahead (kept in
// the arena), or to the arena's centre when that point is off the walkable floor; ends on arrival.
class OperaKingMoveTaskCoroutine : public PetTaskCoroutine {
public:
    static constexpr float kAhead = 10.f;
    static constexpr float kOnMeshTolerance = 0.2f;

    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;

    [[nodiscard]] glm::vec3 Destination() const { return destination; }

private:
    glm::vec3 destination{0.f};
};

}  // namespace game
