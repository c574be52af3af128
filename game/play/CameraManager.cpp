#include "game/play/CameraManager.h"


namespace game {
void CameraManager::ZoomInATarget(eng::Transform* /*tr*/) {}

void CameraManager::SetZoom(bool /*zm*/, bool /*copyRot*/, bool /*force*/) {}

}  // namespace game
