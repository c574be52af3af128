#pragma once
#include "game/characters/PetTaskCoroutine.h"

namespace game {

// Body of a security camera's still task: the head stays where the last sweep left it for the
// record's duration. Whether the camera watches meanwhile is the record's detection flag.
class EnemyCameraIdleTaskCoroutine : public PetTaskCoroutine {
public:
    [[nodiscard]] eng::Routine UpdateTask() override;
};

}  // namespace game
