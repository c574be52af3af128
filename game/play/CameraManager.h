#pragma once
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
};

}  // namespace game
