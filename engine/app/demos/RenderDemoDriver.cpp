/*
 * Moves the demo's walker along a sine path and derives both the wall fade's depth and the
 * footstep line's first point from the same new position, so the three agree within a frame.
 */
#include "engine/app/demos/RenderDemoDriver.h"

#include "engine/app/demos/RenderDemo.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/WallFade.h"

namespace eng {

// Depends on t alone, so the scene builder can ask for the starting place; a round trip takes 2π /
// 0.6, about 10.5 seconds.
glm::vec3 RenderDemoDriver::WalkerPosition(float t) {
    // From the front room (z -2.5) through the doorway to the back room (z 3.5) and back.
    return glm::vec3(RenderDemo::kWalkerX, 0.9f, 0.5f + 3.f * std::sin(t * 0.6f));
}

// Does nothing until both walker and camera are set; the line is optional.
void RenderDemoDriver::Update() {
    Transform* w = walker.Get();
    Camera* cam = camera.Get();
    if (!w || !cam) return;
    const glm::vec3 p = WalkerPosition(Time::time());
    w->SetPosition(p);
    const Transform& ct = cam->transform();
    Shader::SetGlobalInt("EnableFade", 1);
    Shader::SetGlobalFloat("EnemyToCamera", WallFade::EnemyToCamera(ct.position(), ct.forward(), p, RenderDemo::kShaderOffset));
    if (LineRenderer* line = footsteps.Get())
        line->SetPositions({glm::vec3(p.x, 0.04f, p.z), glm::vec3(-2.2f, 0.04f, -1.6f), glm::vec3(-0.5f, 0.04f, -0.8f),
                            glm::vec3(1.2f, 0.04f, -1.4f), glm::vec3(2.3f, 0.04f, -2.f)});
}

}  // namespace eng
