#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyTask.h"

namespace game {

// An alarm's errand: the enemy runs to the first of `destinations` the navigation mesh reaches,
// pushing aside whatever ordinary task he was doing. Built by the enemy when the dog or a camera
// raises the alarm; a one-shot record.
class RunToPositionTask : public EnemyTask {
public:
    explicit RunToPositionTask(std::vector<eng::Ref<eng::Transform>> _destinations);

    std::vector<eng::Ref<eng::Transform>> destinations;
};

}  // namespace game
