#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/core/Singleton.h"

namespace game {

// The gameplay camera. So far only the zoom calls of the warm-up; following, zoom offsets and the
// event reactions come with the camera itself.
class CameraManager : public Singleton<CameraManager> {
public:
    // Not yet written: both are accepted and move nothing until the camera exists.
    virtual void ZoomInATarget(eng::Transform* tr);
    virtual void SetZoom(bool zm, bool copyRot, bool force);
    // The level's clamp box, full-map view and what to follow. Not yet written: accepted and
    // ignored until the camera exists.
    virtual void SetupManager(const glm::vec3& bottomLeft, const glm::vec3& upperRight, const glm::vec3& viewFullMap,
                              std::function<eng::Transform*()> player, std::function<glm::vec3()> enemyTarget);
    virtual void SetupBoundCamera(const glm::vec3& bottomLeft, const glm::vec3& upperRight);
};

}  // namespace game
