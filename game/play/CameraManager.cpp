#include "game/play/CameraManager.h"


namespace game {
void CameraManager::ZoomInATarget(eng::Transform* /*tr*/) {}

void CameraManager::SetZoom(bool /*zm*/, bool /*copyRot*/, bool /*force*/) {}

void CameraManager::SetupManager(const glm::vec3& /*bottomLeft*/, const glm::vec3& /*upperRight*/,
                                 const glm::vec3& /*viewFullMap*/, std::function<eng::Transform*()> /*player*/,
                                 std::function<glm::vec3()> /*enemyTarget*/) {}

void CameraManager::SetupBoundCamera(const glm::vec3& /*bottomLeft*/, const glm::vec3& /*upperRight*/) {}

}  // namespace game
