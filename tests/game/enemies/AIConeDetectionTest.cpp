/*
 * Checks the fan of rays that a watcher casts and the floor mesh drawn from it. The fixture puts
 * an eye in a test world, sets the cone's fields before the first Step, and then reads back
 * coneVertices(). These come in pairs, the inner point of ray k at 2k and the outer at 2k + 1, so
 * the four rays used in most tests give eight points. Walls are colliders placed square to one
 * ray, and a shortened outer point shows that the ray met one. Settings changed between Steps show
 * what is read again on later frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/AIConeDetection.h"
#include "tests/support/TestWorld.h"

namespace {

using game::AIConeDetection;

constexpr int kWallLayer = 3;
constexpr int kOtherLayer = 4;

// Yaw of a horizontal direction in degrees, positive towards +X from +Z.
float Yaw(const glm::vec3& v) { return glm::degrees(std::atan2(v.x, v.z)); }

// Brings an angle into -180 to 180, so that 350 becomes -10 and a difference of two yaws can be
// compared across the half turn.
float Wrap(float degrees) { return std::remainder(degrees, 360.f); }

// A cone on an eye 0.5 m above the floor at the origin, looking along +Z turned by `yaw` degrees.
class AIConeDetectionTest : public testing_support::TestWorld {
protected:
    // The angle is to one side of the forward, so 60 opens the fan by 120 degrees. It has to be
    // set before the first Step, because later changes to it have no effect.
    AIConeDetection& MakeCone(float halfAngle = 60.f, float length = 5.f, float yaw = 0.f) {
        eng::GameObject& eye = world().CreateGameObject("Eye");
        eye.transform().SetPosition(origin);
        eye.transform().SetEulerAngles({0, yaw, 0});
        auto& cone = eye.AddComponent<AIConeDetection>();
        cone.m_fAngleOfView = halfAngle;
        cone.m_fConeLenght = length;
        // Whatever the field's name suggests, the layers listed here are the ones that stop a ray:
        // a wall on kWallLayer cuts it and one on kOtherLayer does not.
        cone.m_MaskLayerToIgnore = eng::LayerMask::Of({kWallLayer});
        cone.m_matVisibilityCone = std::make_shared<eng::Material>();
        return cone;
    }
    // A thin wall square to the ray at `yaw` degrees, its near face `distance` from the eye.
    eng::BoxCollider& WallAcross(float yaw, float distance, int layer = kWallLayer) {
        eng::GameObject& go = world().CreateGameObject("Wall");
        const glm::vec3 dir(std::sin(glm::radians(yaw)), 0.f, std::cos(glm::radians(yaw)));
        // The extra 0.01 is half the box's 0.02 depth, which puts the near face, not the centre,
        // at the given distance.
        go.transform().SetPosition(origin + dir * (distance + 0.01f));
        go.transform().SetEulerAngles({0, yaw, 0});
        go.SetLayer(layer);
        auto& box = go.AddComponent<eng::BoxCollider>();
        // Seen from 2 m, 0.4 m of width covers about 6 degrees to either side. The rays of a 60
        // degree cone are 40 degrees apart, so a wall can meet just the ray it faces.
        box.size = {0.4f, 2.f, 0.02f};
        return box;
    }
    [[nodiscard]] float OuterLength(const AIConeDetection& cone, int ray) const {
        return glm::length(cone.coneVertices()[static_cast<size_t>(2 * ray + 1)] - origin);
    }

    const glm::vec3 origin{0.f, 0.5f, 0.f};
};

TEST_F(AIConeDetectionTest, RaysSpreadEvenlyAcrossTheOpeningAngle) {
    AIConeDetection& cone = MakeCone(60.f, 5.f, 30.f);
    Step();
    ASSERT_EQ(cone.coneVertices().size(), 8u);
    // The first ray is the forward turned by -60 in the fan's own angle, which leans towards +X.
    const float expected[] = {60.f, 20.f, -20.f, -60.f};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const glm::vec3 d = cone.coneVertices()[static_cast<size_t>(2 * k + 1)] - origin;
        EXPECT_NEAR(d.y, 0.f, 1e-5f);
        // The eye itself is turned by 30, which is taken off before comparing. Ray 0, for
        // instance, points at yaw 90 and is expected at 60. The step between rays is 120 / 3 = 40
        // degrees.
        EXPECT_NEAR(Wrap(Yaw(d) - 30.f), expected[k], 1e-3f);
        EXPECT_NEAR(glm::length(d), 5.f, 1e-4f);
    }
    const eng::Mesh* mesh = cone.coneMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertices().size(), 8u);
    // Two triangles fill the gap between neighbouring rays, and the next gap repeats the pattern
    // with 2 added to every index: 0 3 1, 2 3 0, then 2 5 3, 4 5 2.
    EXPECT_EQ(mesh->triangles(), (std::vector<uint32_t>{0, 3, 1, 2, 3, 0, 2, 5, 3, 4, 5, 2, 4, 7, 5, 6, 7, 4}));
    for (const glm::vec3& n : mesh->normals()) EXPECT_NEAR(glm::length(n - glm::vec3(0, 1, 0)), 0.f, 1e-4f);
}

TEST_F(AIConeDetectionTest, CarrierIsARootAtTheOriginNamedAfterTheCone) {
    AIConeDetection& cone = MakeCone();
    EXPECT_EQ(cone.visibilityObject(), nullptr);
    Step();
    eng::GameObject* carrier = cone.visibilityObject();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->name(), "Eye_VisConeMesh");
    EXPECT_EQ(carrier->transform().parent(), nullptr);
    // With no parent, no offset and unit scale, the carrier lets the mesh use world positions
    // directly. A moved or scaled carrier would draw the fan away from where the rays ran.
    EXPECT_EQ(carrier->transform().position(), glm::vec3(0.f));
    EXPECT_EQ(carrier->transform().localScale(), glm::vec3(1.f));
    EXPECT_EQ(carrier->GetComponent<eng::BoxCollider>(), nullptr);
    ASSERT_NE(carrier->GetComponent<eng::MeshRenderer>(), nullptr);
    EXPECT_EQ(carrier->GetComponent<eng::MeshRenderer>()->sharedMaterial(), cone.m_matVisibilityCone);
    // It goes with the cone.
    const eng::Ref<eng::GameObject> carrierRef(carrier);
    // The carrier is not a child of the eye, so it does not go along by hierarchy. The cone has to
    // remove it.
    eng::Destroy(cone.gameObject());
    Step();
    EXPECT_FALSE(carrierRef);
}

TEST_F(AIConeDetectionTest, WallCutsOnlyTheRayItStands) {
    AIConeDetection& cone = MakeCone(60.f, 5.f);
    // Yaw 20 is ray 1, and -20 below is ray 2.
    WallAcross(20.f, 2.f);
    WallAcross(-20.f, 1.f, kOtherLayer);  // not on the mask: ignored
    Step();
    EXPECT_NEAR(OuterLength(cone, 1), 2.f, 1e-3f);
    EXPECT_NEAR(OuterLength(cone, 0), 5.f, 1e-4f);
    EXPECT_NEAR(OuterLength(cone, 2), 5.f, 1e-4f);
    EXPECT_NEAR(OuterLength(cone, 3), 5.f, 1e-4f);
    EXPECT_EQ(cone.coneMesh()->vertices()[3], cone.coneVertices()[3]);
}

TEST_F(AIConeDetectionTest, LengthIsReadEveryFrameAngleOnlyOnTheFirst) {
    AIConeDetection& cone = MakeCone(60.f, 5.f);
    // At 6 m the wall is out of reach of the first length, 5, and within reach of the second, 8.
    WallAcross(20.f, 6.f);
    Step();
    EXPECT_NEAR(OuterLength(cone, 1), 5.f, 1e-4f);
    const std::vector<glm::vec3> before = cone.coneVertices();
    cone.m_fConeLenght = 8.f;
    cone.m_fAngleOfView = 10.f;
    Step();
    EXPECT_NEAR(OuterLength(cone, 0), 8.f, 1e-4f);
    EXPECT_NEAR(OuterLength(cone, 1), 6.f, 1e-3f);  // now long enough to reach the wall
    for (int k = 0; k < 4; ++k) {
        // Directions are compared without their lengths. Had the new angle of 10 been taken up,
        // ray 0 would have turned from 60 to 10 degrees.
        const glm::vec3 was = glm::normalize(before[static_cast<size_t>(2 * k + 1)] - origin);
        const glm::vec3 now = glm::normalize(cone.coneVertices()[static_cast<size_t>(2 * k + 1)] - origin);
        EXPECT_NEAR(glm::length(was - now), 0.f, 1e-5f) << k;
    }
}

TEST_F(AIConeDetectionTest, HiddenConeKeepsCastingButDrawsNothing) {
    AIConeDetection& cone = MakeCone(60.f, 5.f);
    cone.m_bShowCone = false;
    Step();
    EXPECT_TRUE(cone.coneMesh()->vertices().empty());
    EXPECT_TRUE(cone.coneMesh()->triangles().empty());
    // The wall is added while the cone is hidden, so the shortened ray can only come from a cast
    // made in that state.
    WallAcross(20.f, 3.f);
    Step();
    EXPECT_TRUE(cone.coneMesh()->vertices().empty());
    EXPECT_NEAR(OuterLength(cone, 1), 3.f, 1e-3f);
    cone.m_bShowCone = true;
    Step();
    EXPECT_EQ(cone.coneMesh()->vertices().size(), 8u);
}

TEST_F(AIConeDetectionTest, InnerEdgeFollowsTheStartDistance) {
    const struct {
        const char* label;
        bool hasStart;
        float start;
        float innerDistance;
    } cases[] = {{"start distance 2", true, 2.f, 2.f},
                 {"owner sets 0: a true sector", true, 0.f, 0.f},
                 {"start distance switched off", false, 2.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        AIConeDetection& cone = MakeCone(45.f, 5.f);
        cone.m_bHasStartDistance = c.hasStart;
        cone.m_vStartDistanceCone = c.start;
        Step();
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(glm::length(cone.coneVertices()[static_cast<size_t>(2 * k)] - origin), c.innerDistance, 1e-4f);
        // Removed at once, so that the next case does not share the world with this eye and its
        // carrier.
        world().DestroyImmediate(cone.gameObject());
    }
}

TEST_F(AIConeDetectionTest, DisableConeEmptiesTheMeshUntilTheNextRedraw) {
    AIConeDetection& cone = MakeCone();
    cone.DisableCone();  // before set-up: nothing to empty, no crash
    Step();
    // The eye is switched off first, because an active cone would redraw on the next Step and fill
    // the mesh again.
    cone.gameObject().SetActive(false);
    cone.DisableCone();
    Step(3);
    EXPECT_TRUE(cone.coneMesh()->vertices().empty());
    cone.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(cone.coneMesh()->vertices().size(), 8u);
}

TEST_F(AIConeDetectionTest, FlatVariantFansOutInTheXYPlane) {
    AIConeDetection& cone = MakeCone(45.f, 4.f);
    cone.m_bIs2D = true;
    cone.m_vStartDistanceCone = 0.f;
    // Looking along +Y.
    cone.transform().SetRotation(eng::Transform::LookRotation({0, 1, 0}, {0, 0, -1}));
    Step();
    for (int k = 0; k < 4; ++k) {
        const glm::vec3 d = cone.coneVertices()[static_cast<size_t>(2 * k + 1)] - origin;
        EXPECT_NEAR(d.z, 0.f, 1e-5f);
        EXPECT_NEAR(glm::length(d), 4.f, 1e-4f);
        // Measured from +Y. The fan of 90 degrees has rays at 45, 15, 15 and 45 from the middle,
        // and fabs leaves open which side comes first.
        const float angle = glm::degrees(std::atan2(d.x, d.y));
        EXPECT_NEAR(std::fabs(angle), k == 0 || k == 3 ? 45.f : 15.f, 1e-3f) << k;
    }
}

TEST_F(AIConeDetectionTest, BadSetUpsDrawSafely) {
    AIConeDetection& zero = MakeCone();
    zero.m_iConeVisibilityPrecision = 0;
    Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "AIConeDetection on 'Eye' has precision 0"));
    // Precision 0 still gives one slice: two rays, four points and two triangles.
    EXPECT_EQ(zero.coneMesh()->vertices().size(), 4u);
    EXPECT_EQ(zero.coneMesh()->triangles().size(), 6u);
    world().DestroyImmediate(zero.gameObject());

    // Looking straight down leaves no horizontal direction: the fan collapses onto the eye.
    AIConeDetection& down = MakeCone();
    down.transform().SetEulerAngles({90, 0, 0});
    Step();
    // Compared exactly: both points of every ray must be the eye itself, not merely near it.
    for (const glm::vec3& v : down.coneVertices()) EXPECT_EQ(v, origin);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "Physics.Raycast"));
}

// A negative or unreadable authored length is set to 0 on the first frame with one warning; a
// negative length from the owner later draws the fan as nothing, never behind the watcher.
TEST_F(AIConeDetectionTest, NegativeLengthIsClampedOnceAndNeverDrawnBackwards) {
    // NaN is false in every ordered comparison, so a plain check for less than 0 would let it
    // through.
    for (const float authored : {-3.f, std::nanf("")}) {
        AIConeDetection& cone = MakeCone(60.f, authored);
        Step(3);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1) << authored;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "AIConeDetection on 'Eye' has length")) << authored;
        EXPECT_FLOAT_EQ(cone.m_fConeLenght, 0.f) << authored;
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(OuterLength(cone, k), 0.f, 1e-5f) << authored;
        // Set after the first frame, so nothing corrects the field or warns. The drawing itself
        // has to treat it as 0.
        cone.m_fConeLenght = -2.f;
        Step();
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(OuterLength(cone, k), 0.f, 1e-5f) << authored;
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1) << authored;
        world().DestroyImmediate(cone.gameObject());
        // The count of one warning is per pass, so the log must start empty for the next length.
        log.Clear();
    }
}

}  // namespace
