#pragma once
#include <glm/glm.hpp>

#include "game/characters/PetTaskCoroutine.h"

namespace game {

// Body of the player's dash: runs him 10 m forward, kept in the arena, until he gets there or the
// move button is let go.
class OperaKingPlayerMoveTaskCoroutine : public PetTaskCoroutine {
public:
    static constexpr float kAhead = 10.f;

    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;

    [[nodiscard]] glm::vec3 Destination() const { return destination; }

private:
    glm::vec3 destination{0.f};
};

}  // namespace game
