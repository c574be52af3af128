/*
 * Pairs a security camera with its task types, moving both arguments in, and names the two fields
 * for the field builder.
 */
#include "game/play/CameraState.h"

#include <utility>

#include "game/enemies/EnemyCamera.h"

namespace game {

CameraState::CameraState(eng::Ref<EnemyCamera> cam, std::vector<PetTaskType> taskTypes)
    : camera(std::move(cam)), states(std::move(taskTypes)) {}

void CameraState::Describe(eng::FieldBuilder<CameraState, CameraState>& f) {
    f.Field("camera", &CameraState::camera).Field("states", &CameraState::states);
}

}  // namespace game
