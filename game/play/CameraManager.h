#pragma once
#include "engine/core/Ref.h"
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

    // The pivot the gameplay camera turns about: the player walks along its ground axes. None
    // until the camera exists (then world axes are used).
    eng::Ref<eng::Transform> gameplayCameraPivotPos;
    // True while the camera shows something other than the player: joystick input reads zero.
    bool zooming = false;
};

}  // namespace game
