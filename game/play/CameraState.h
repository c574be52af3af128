#pragma once
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/characters/PetTask.h"

namespace game {

class EnemyCamera;

// One security camera a level switches on, with the task types it runs there. A level record lists
// one per camera it uses; a camera it does not list is off for that level.
struct CameraState {
    eng::Ref<EnemyCamera> camera;
    std::vector<PetTaskType> states;

    CameraState() = default;
    CameraState(eng::Ref<EnemyCamera> cam, std::vector<PetTaskType> taskTypes);

    static void Describe(eng::FieldBuilder<CameraState, CameraState>& f);
};

}  // namespace game
