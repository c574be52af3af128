/*
 * Registers the camera component by name and gives its two zoom calls empty bodies, so callers
 * need no special case.
 */
#include "game/play/CameraManager.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<CameraManager>("CameraManager");
}

void CameraManager::ZoomInATarget(eng::Transform* /*tr*/) {}

void CameraManager::SetZoom(bool /*zm*/, bool /*copyRot*/, bool /*force*/) {}

}  // namespace game
