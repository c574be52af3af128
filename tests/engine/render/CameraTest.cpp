/*
 * Checks the camera's conversions between world, viewport and screen space, its picking rays and
 * the choice of the main camera. SetUp fixes the screen at 800 x 600 so that the expected
 * coordinates can be worked out by hand. MakeCamera builds a posed camera in the test world, and
 * most conversions are checked in both directions or against a second route.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        eng::Screen::SetSize(800, 600);
    }
    void TearDown() override {
        // The screen size is set through a static call and would outlast this test, so another
        // size is put in place for what runs next.
        eng::Screen::SetSize(720, 1280);
        TestWorld::TearDown();
    }
    eng::Camera& MakeCamera(glm::vec3 position, glm::vec3 euler, float fov = 60.f) {
        eng::GameObject& go = world().CreateGameObject("Camera");
        go.transform().SetPosition(position);
        go.transform().SetEulerAngles(euler);
        eng::Camera& cam = go.AddComponent<eng::Camera>();
        cam.fieldOfView = fov;
        return cam;
    }
};

TEST_F(CameraTest, KnownPointsLandWhereThePerspectiveSaysAndComeBack) {
    const float t = std::tan(glm::radians(30.f));  // half of the 60 degree vertical field of view
    const float aspect = 800.f / 600.f;
    struct Case {
        const char* what;
        glm::vec3 position, euler, world, viewport;
    };
    // Left-handed: +Z forward, +X right, +Y up; a 90 degree yaw looks along +X with -Z on the right.
    const Case cases[] = {
        {"centre", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {0.5f, 0.5f, 10}},
        {"top edge", {0, 0, 0}, {0, 0, 0}, {0, 10 * t, 10}, {0.5f, 1.f, 10}},
        {"right edge", {0, 0, 0}, {0, 0, 0}, {10 * t * aspect, 0, 10}, {1.f, 0.5f, 10}},
        {"bottom left quarter", {0, 0, 0}, {0, 0, 0}, {-2.5f * t * aspect, -2.5f * t, 5}, {0.25f, 0.25f, 5}},
        {"moved camera", {3, 2, -4}, {0, 0, 0}, {3, 2, 6}, {0.5f, 0.5f, 10}},
        {"yawed right", {0, 0, 0}, {0, 90, 0}, {5, 0, -5 * t * aspect}, {1.f, 0.5f, 5}},
        {"pitched down", {0, 10, 0}, {90, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 10}},
        {"behind the camera", {0, 0, 0}, {0, 0, 0}, {0, 0, -4}, {0.5f, 0.5f, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Camera& cam = MakeCamera(c.position, c.euler);
        // Half the visible height at depth d is d * t. For the quarter case d is 5, so y = -2.5 *
        // t lies halfway from the centre to the bottom edge: 0.5 - 0.25 = 0.25. The width works
        // the same way, times the aspect.
        ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport);
        // Viewport z is the signed distance along the view direction, so the point behind the
        // camera gives -4 and is left out of the way back.
        if (c.viewport.z > 0.f) ExpectNear(cam.ViewportToWorldPoint(c.viewport), c.world, 1e-3f);
        eng::Destroy(cam.gameObject());
        // Destroy takes effect in the step, so each case starts without the previous camera.
        Step();
    }
}

TEST_F(CameraTest, ScreenPointsFollowTheViewportRectangle) {
    eng::Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam.rect = glm::vec4(0.5f, 0.5f, 0.5f, 0.5f);  // the top right quarter: 400 x 300 pixels
    EXPECT_FLOAT_EQ(cam.aspect(), 400.f / 300.f);
    // The rectangle starts at pixel (400, 300), and its centre is half its size further on: 400 +
    // 200 = 600 and 300 + 150 = 450. Depth passes through unchanged.
    ExpectNear(cam.WorldToScreenPoint({0, 0, 7}), {600.f, 450.f, 7.f});
    ExpectNear(cam.ScreenToViewportPoint({400.f, 300.f, 1.f}), {0.f, 0.f, 1.f});
}

TEST_F(CameraTest, ScreenRaysPassThroughThePointsThatProjectThere) {
    eng::Camera& cam = MakeCamera({1, 6, -8}, {35, 20, 0}, 45.f);
    const eng::Ray centre = cam.ScreenPointToRay({400.f, 300.f});
    ExpectNear(centre.direction, cam.transform().forward());
    for (const glm::vec3 target : {glm::vec3(0, 0, 0), glm::vec3(2, 1, 3), glm::vec3(-1.5f, 0.5f, -2)}) {
        const glm::vec3 screen = cam.WorldToScreenPoint(target);
        const eng::Ray ray = cam.ScreenPointToRay(glm::vec2(screen));
        // The length of the target's offset along the ray. The point at that distance equals the
        // target only if the ray really passes through it, and a positive value puts the target in
        // front of the ray's origin.
        const float along = glm::dot(target - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), target, 1e-3f);
        EXPECT_GT(along, 0.f);
    }
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(eng::Camera::main(), nullptr);
    eng::Camera& first = MakeCamera({0, 0, 0}, {0, 0, 0});
    eng::Camera& tagged = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(eng::Camera::main(), &first);
    tagged.gameObject().SetTag("MainCamera");
    EXPECT_EQ(eng::Camera::main(), &tagged);
    // An inactive camera is passed over even though it carries the tag. That is also why null is
    // expected at the end, when the tagged camera still exists but the other one is destroyed.
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(eng::Camera::main(), &first);
    eng::Destroy(first.gameObject());
    Step();
    EXPECT_EQ(eng::Camera::main(), nullptr);
}

}  // namespace
