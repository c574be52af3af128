/*
 * Checks the rule that makes a wall see-through while it hides a target from the camera. A
 * target's depth along the view, less an offset, is fed to a global shader value, and a wall point
 * nearer than that value fades. The early tests set the globals by hand before asking for an
 * alpha, since the alpha is computed from them. The last test lets the demo scene feed them as its
 * walker moves.
 */
#include <gtest/gtest.h>

#include "engine/app/demos/RenderDemo.h"
#include "engine/app/demos/RenderDemoDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/WallFade.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

class WallFadeTest : public TestWorld {};

// The gameplay camera's angle: above and behind, looking down at the house.
const glm::vec3 kCam{0, 10, -10};
const glm::vec3 kForward = glm::normalize(glm::vec3(0, -10, 10));

// Depth is measured along the view direction, not as straight distance: the origin lies 20 /
// sqrt(2), about 14.14, from this camera.
float DepthOf(glm::vec3 p) { return glm::dot(p - kCam, kForward); }

TEST_F(WallFadeTest, TheFedValueIsTheTargetDepthAlongTheViewLessTheOffset) {
    for (const glm::vec3 target : {glm::vec3(0, 0, 0), glm::vec3(3, 1, 4), glm::vec3(-2, 0, -9)})
        EXPECT_NEAR(eng::WallFade::EnemyToCamera(kCam, kForward, target, 1.5f), DepthOf(target) - 1.5f, 1e-4f);
    // A target on the camera gives no angle; the depth is then zero.
    EXPECT_FLOAT_EQ(eng::WallFade::EnemyToCamera(kCam, kForward, kCam, 1.5f), -1.5f);
}

TEST_F(WallFadeTest, AWallFadesOnlyWhileItStandsBetweenTheCameraAndTheTarget) {
    const eng::Material wall(eng::ShaderKind::WallFade, glm::vec4(0.8f, 0.7f, 0.6f, 1.f));
    const eng::Material plain(eng::ShaderKind::Lit, glm::vec4(0.8f, 0.7f, 0.6f, 1.f));
    const glm::vec3 wallPoint(0, 1.25f, 0);  // a wall across the room at z = 0
    struct Case {
        const char* what;
        int enable;
        glm::vec3 target;
        float wallAlpha;
    };
    // The wall point is at depth 13.26. Less the 1.5 offset, the targets give 14.76 (beyond the
    // wall, so it fades), 9.11 and 12.64 (both short of it, so it stays solid). The last case
    // repeats the first target with the switch off.
    const Case cases[] = {
        {"target behind the wall", 1, {0, 1, 4}, eng::WallFade::kDefaultFadeAlpha},
        {"target in front of the wall", 1, {0, 1, -4}, 1.f},
        {"target just behind, inside the offset", 1, {0, 1, 1}, 1.f},
        {"fade switched off", 0, {0, 1, 4}, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Shader::SetGlobalInt("EnableFade", c.enable);
        eng::Shader::SetGlobalFloat("EnemyToCamera", eng::WallFade::EnemyToCamera(kCam, kForward, c.target, 1.5f));
        EXPECT_NEAR(eng::WallFade::Alpha(wall, DepthOf(wallPoint)), c.wallAlpha, 1e-5f);
        EXPECT_FLOAT_EQ(eng::WallFade::Alpha(plain, DepthOf(wallPoint)), 1.f);
        // Blending follows the switch alone: with fading on, the wall needs it even in the cases
        // where its alpha is 1.
        EXPECT_EQ(wall.NeedsBlending(), c.enable != 0);
    }
}

TEST_F(WallFadeTest, TheWallKeepsItsOwnFadeAlphaAndRampsAtTheEdge) {
    eng::Material wall(eng::ShaderKind::WallFade);
    wall.SetFloat("_FadeAlpha", 0.5f);
    eng::Shader::SetGlobalInt("EnableFade", 1);
    eng::Shader::SetGlobalFloat("EnemyToCamera", 10.f);
    EXPECT_FLOAT_EQ(eng::WallFade::Alpha(wall, 5.f), 0.5f);
    // Halfway through the ramp below the fed value, alpha is midway between the wall's 0.5 and 1,
    // hence 0.75.
    EXPECT_FLOAT_EQ(eng::WallFade::Alpha(wall, 10.f - eng::WallFade::kEdgeRamp / 2), 0.75f);
    EXPECT_FLOAT_EQ(eng::WallFade::Alpha(wall, 12.f), 1.f);
}

TEST_F(WallFadeTest, TheDemoFadesItsPartitionWhileTheWalkerIsBehindIt) {
    eng::RenderDemo::Build(app());
    eng::GameObject* partition = nullptr;
    for (eng::MeshRenderer* r : world().FindObjectsOfType<eng::MeshRenderer>())
        if (r->gameObject().name() == "PartitionLeft") partition = &r->gameObject();
    ASSERT_NE(partition, nullptr);
    const eng::Material& wall = partition->GetComponent<eng::MeshRenderer>()->drawMaterial();
    const eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    // Moves from the partition's centre 0.1 towards negative z, the side it is seen from.
    const glm::vec3 face = partition->transform().position() - glm::vec3(0, 0, 0.1f);
    const float wallDepth = glm::dot(face - cam->transform().position(), cam->transform().forward());
    // The walker swings z = 0.5 + 3 sin(0.6 t): deepest behind the wall near t = 2.6 s, in front near 7.9 s.
    const float dt = 1.f / 60.f;
    // 157 steps are 2.62 s, where the sine peaks and the walker is at about z = 3.5.
    Step(157, dt);
    // Asserted first, so a change to the walker's path stops the test here instead of looking like
    // a fading error.
    ASSERT_GT(eng::RenderDemoDriver::WalkerPosition(eng::Time::time()).z, eng::RenderDemo::kPartitionZ + 2.f);
    EXPECT_EQ(eng::Shader::GetGlobalInt("EnableFade"), 1);
    EXPECT_GT(eng::Shader::GetGlobalFloat("EnemyToCamera"), wallDepth);
    EXPECT_LT(eng::WallFade::Alpha(wall, wallDepth), 0.5f);
    // 471 steps in all, or 7.85 s: the sine is at its lowest and the walker at about z = -2.5.
    Step(314, dt);
    ASSERT_LT(eng::RenderDemoDriver::WalkerPosition(eng::Time::time()).z, eng::RenderDemo::kPartitionZ - 2.f);
    EXPECT_LT(eng::Shader::GetGlobalFloat("EnemyToCamera"), wallDepth);
    EXPECT_FLOAT_EQ(eng::WallFade::Alpha(wall, wallDepth), 1.f);
}

}  // namespace
