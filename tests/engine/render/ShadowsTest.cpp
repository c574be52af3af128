// What decides where shadows fall, checked without a GL context: the blob each caster gets, the
// light's box fitted round what a camera sees, and when the shadow map is given up for blobs.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowBlobs.h"
#include "engine/render/ShadowBudget.h"
#include "engine/render/ShadowCaster.h"
#include "engine/render/ShadowMap.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Each caster is a root holding the ShadowCaster, with what is drawn on child parts. The root has
// no mesh of its own, so a fitted blob has to come from its children.
class ShadowCasterTest : public TestWorld {
protected:
    // A caster at `at` with one unit cube part scaled to `size`, `offset` from the root.
    eng::ShadowCaster& Caster(glm::vec3 at, glm::vec3 offset, glm::vec3 size) {
        eng::GameObject& root = world().CreateGameObject("Piece");
        root.transform().SetPosition(at);
        auto& caster = root.AddComponent<eng::ShadowCaster>();
        AddPart(root, offset, size);
        return caster;
    }
    // Position and scale are written after parenting, so they count from the root. As the root is
    // neither turned nor scaled, the part's world centre is the root's position plus `offset`, and
    // the cube, 1 wide, ends up exactly `size` across.
    eng::GameObject& AddPart(eng::GameObject& root, glm::vec3 offset, glm::vec3 size) {
        eng::GameObject& part = world().CreateGameObject("Part");
        part.transform().SetParent(&root.transform(), false);
        part.transform().SetLocalPosition(offset);
        part.transform().SetLocalScale(size);
        part.AddComponent<eng::MeshFilter>().SetPrimitive(eng::PrimitiveType::Cube);
        part.AddComponent<eng::MeshRenderer>();
        return part;
    }
};

// Fitted half-sizes are half the drawn width plus a margin of 0.1: the table top gives 1.4 / 2 +
// 0.1 = 0.8 along x and 0.9 / 2 + 0.1 = 0.55 along z. `half.y` therefore holds the extent along
// world z, not a height.
TEST_F(ShadowCasterTest, TheBlobCoversTheFootprintOfWhatIsDrawnAtTheRootsHeight) {
    struct Case {
        const char* what;
        glm::vec3 at, offset, size;
        float radius;
        glm::vec3 centre;
        glm::vec2 half;
    };
    const Case cases[] = {
        // A 1.4 x 0.9 table top: half-sizes plus the margin, centred on the part, on the floor.
        {"fitted", {2, 0, 3}, {0, 0.7f, 0}, {1.4f, 0.06f, 0.9f}, 0.f, {2, 0, 3}, {0.8f, 0.55f}},
        // A part off to one side moves the blob with it; the root's height stays the floor's.
        {"off centre", {0, 1, 0}, {1, 0.5f, 0}, {0.4f, 1, 0.4f}, 0.f, {1, 1, 0}, {0.3f, 0.3f}},
        // An authored radius is a circle round the root, whatever is drawn.
        {"authored", {0, 0, 0}, {1, 0.5f, 0}, {0.4f, 1, 0.4f}, 0.6f, {0, 0, 0}, {0.6f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Casters from earlier cases stay in the world, so a blob that took in parts of another
        // root would fail here.
        eng::ShadowCaster& caster = Caster(c.at, c.offset, c.size);
        // Zero asks for the fitted blob. A positive radius is used as it is, without the margin,
        // and puts the centre back on the root even though the part stands 1 unit away.
        caster.blobRadius = c.radius;
        const eng::ShadowCaster::Blob blob = caster.blob();
        EXPECT_NEAR(blob.centre.x, c.centre.x, 1e-4f);
        EXPECT_NEAR(blob.centre.y, c.centre.y, 1e-4f);
        EXPECT_NEAR(blob.centre.z, c.centre.z, 1e-4f);
        EXPECT_NEAR(blob.halfSize.x, c.half.x, 1e-4f);
        EXPECT_NEAR(blob.halfSize.y, c.half.y, 1e-4f);
        EXPECT_FLOAT_EQ(blob.opacity, 0.5f);
    }
}

// The wide part sets the width while it is drawn: 4 / 2 + 0.1 = 2.1. Without it the unit cube
// decides: 1 / 2 + 0.1 = 0.6. Hiding the renderer and deactivating the object must both take it
// out.
TEST_F(ShadowCasterTest, HiddenOrSwitchedOffPartsCastNothing) {
    eng::ShadowCaster& caster = Caster({0, 0, 0}, {0, 0.5f, 0}, {1, 1, 1});
    eng::GameObject& wide = AddPart(caster.gameObject(), {0, 0.5f, 0}, {4, 0.1f, 4});
    EXPECT_NEAR(caster.blob().halfSize.x, 2.1f, 1e-4f);
    wide.GetComponent<eng::MeshRenderer>()->visible = false;
    EXPECT_NEAR(caster.blob().halfSize.x, 0.6f, 1e-4f);
    // Made visible again first, so that the second drop to 0.6 can come only from the object being
    // inactive.
    wide.GetComponent<eng::MeshRenderer>()->visible = true;
    wide.SetActive(false);
    EXPECT_NEAR(caster.blob().halfSize.x, 0.6f, 1e-4f);
    // The wide part is inactive already, so after this loop no part is drawn, whether or not the
    // search returns it.
    for (auto* r : caster.gameObject().GetComponentsInChildren<eng::MeshRenderer>()) r->gameObject().SetActive(false);
    EXPECT_EQ(caster.blob().halfSize, glm::vec2(0.f)) << "nothing drawn, no blob";
    // A half-size of zero carries no margin, and that is how Build can tell a blob to leave out.
    std::vector<eng::ShadowCaster::Blob> blobs{caster.blob()};
    eng::Mesh mesh;
    eng::ShadowBlobs::Build(blobs, mesh);
    EXPECT_TRUE(mesh.triangles().empty()) << "an empty blob still got a quad";
}

TEST(ShadowBlobs, EachBlobIsAFlatQuadJustAboveItsFloorSpanningItsEllipse) {
    const std::vector<eng::ShadowCaster::Blob> blobs{{{1, 0, 2}, {0.5f, 0.25f}, 0.4f}, {{-3, 2, 0}, {1, 1}, 0.7f}};
    eng::Mesh mesh;
    eng::ShadowBlobs::Build(blobs, mesh);
    ASSERT_EQ(mesh.vertices().size(), 8u);
    ASSERT_EQ(mesh.triangles().size(), 12u);
    for (size_t b = 0; b < blobs.size(); ++b) {
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (size_t v = b * 4; v < b * 4 + 4; ++v) {
            lo = glm::min(lo, mesh.vertices()[v]);
            hi = glm::max(hi, mesh.vertices()[v]);
            // The colour is black and the blob's strength travels in alpha, so blobs of different
            // opacity can share one mesh.
            EXPECT_EQ(mesh.colors()[v], glm::vec4(0, 0, 0, blobs[b].opacity));
        }
        const glm::vec3 c = blobs[b].centre;
        const glm::vec2 h = blobs[b].halfSize;
        EXPECT_FLOAT_EQ(lo.y, c.y + eng::ShadowBlobs::kLift);
        EXPECT_FLOAT_EQ(hi.y, c.y + eng::ShadowBlobs::kLift);
        EXPECT_NEAR(lo.x, c.x - h.x, 1e-5f);
        EXPECT_NEAR(hi.x, c.x + h.x, 1e-5f);
        EXPECT_NEAR(lo.z, c.z - h.y, 1e-5f);
        EXPECT_NEAR(hi.z, c.z + h.y, 1e-5f);
    }
    // The soft edge reads uvs across the quad: its corners span 0..1.
    EXPECT_EQ(mesh.uvs()[0], glm::vec2(0, 0));
    // Vertices 0 and 2 are opposite corners of the quad; the order of vertices matters to this
    // check.
    EXPECT_EQ(mesh.uvs()[2], glm::vec2(1, 1));
}

// The game's camera looks down at the floor from behind and above.
glm::mat4 GameCameraViewProj(glm::vec3 eye, glm::vec3 target) {
    // A portrait view: 60 degrees is the vertical angle, and the 720 / 1280 aspect narrows the
    // horizontal one to about 36.
    return glm::perspective(glm::radians(60.f), 720.f / 1280.f, 0.3f, 1000.f) * glm::lookAt(eye, target, {0, 1, 0});
}

// There is no division by w, which is right only for a matrix that leaves w at 1, as a box-shaped
// projection does.
bool InsideMap(const glm::mat4& light, glm::vec3 p) {
    const glm::vec4 c = light * glm::vec4(p, 1.f);
    return std::abs(c.x) <= 1.f && std::abs(c.y) <= 1.f && std::abs(c.z) <= 1.f;
}

// Both directions count: a box too small cuts shadows off, and one too large spends its texels on
// ground nobody sees.
TEST(ShadowMapFit, TheLightsBoxHoldsTheSeenFloorAndWhatStandsOnItButNotTheFarAway) {
    const glm::vec3 sun = glm::normalize(glm::vec3(-0.5f, -1.f, 0.3f));
    struct Case {
        glm::vec3 eye, target;
    };
    for (const Case& c : {Case{{0, 9, -6}, {0, 0, 0}}, Case{{12, 9, 20}, {12, 0, 26}}, Case{{0, 4, -4}, {0, 0, 8}}}) {
        SCOPED_TRACE(c.eye.z);
        const glm::mat4 viewProj = GameCameraViewProj(c.eye, c.target);
        const glm::mat4 light = eng::ShadowMap::Fit(glm::inverse(viewProj), sun);
        // Floor points at the middle and near the corners of the view, and a caster's top there.
        for (const glm::vec2 ndc : {glm::vec2(0, 0), glm::vec2(-0.9f, -0.9f), glm::vec2(0.9f, 0.5f)}) {
            const glm::mat4 inv = glm::inverse(viewProj);
            // The same view point is taken back to the world on the near plane (-1) and the far
            // plane (1). After the divide by w, the two ends give the ray through that point.
            glm::vec4 a = inv * glm::vec4(ndc, -1, 1), b = inv * glm::vec4(ndc, 1, 1);
            const glm::vec3 from = glm::vec3(a) / a.w, dir = glm::normalize(glm::vec3(b) / b.w - from);
            // A level or rising ray never meets the floor at y = 0, and the division below needs a
            // falling one.
            if (dir.y >= 0.f) continue;
            // Solves from.y + t * dir.y = 0: from a height of 9 with dir.y at -0.6, t is 15.
            const glm::vec3 floor = from + dir * (-from.y / dir.y);
            // Floor beyond kReach need not be in the map, so it is not tested.
            if (glm::distance(floor, from) > eng::ShadowMap::kReach) continue;
            EXPECT_TRUE(InsideMap(light, floor)) << floor.x << ", " << floor.z;
            EXPECT_TRUE(InsideMap(light, floor + glm::vec3(0, 2.5f, 0))) << "a caster's top is cut off";
        }
        EXPECT_FALSE(InsideMap(light, c.target + glm::vec3(80, 0, 0))) << "the map spreads over the whole world";
    }
}

// Eye and target move by the same 0.37, so the view direction stays and only the box's place
// changes. A box that followed by fractions of a texel would make the edges of still shadows
// crawl.
TEST(ShadowMapFit, MovingTheCameraShiftsTheBoxByWholeTexels) {
    const glm::vec3 sun = glm::normalize(glm::vec3(-0.5f, -1.f, 0.3f));
    const glm::mat4 a = eng::ShadowMap::Fit(glm::inverse(GameCameraViewProj({0, 9, -6}, {0, 0, 0})), sun);
    const glm::mat4 b = eng::ShadowMap::Fit(glm::inverse(GameCameraViewProj({0.37f, 9, -6}, {0.37f, 0, 0})), sun);
    // A still point lands on the same spot within a texel: its map coordinates differ by whole texels.
    const glm::vec3 p(1.f, 0.f, 1.f);
    // Takes map coordinates from -1..1 to 0..1 and then to texels, the unit in which the shift
    // must be whole.
    const glm::vec2 texelsA = (glm::vec2(a * glm::vec4(p, 1)) * 0.5f + 0.5f) * float(eng::ShadowMap::kSize);
    const glm::vec2 texelsB = (glm::vec2(b * glm::vec4(p, 1)) * 0.5f + 0.5f) * float(eng::ShadowMap::kSize);
    const glm::vec2 shift = texelsA - texelsB;
    // A box that stayed put would give a shift of zero, which passes the rounding checks below.
    EXPECT_GT(glm::length(shift), 1.f) << "the box did not follow the camera";
    EXPECT_NEAR(shift.x, std::round(shift.x), 0.02f);
    EXPECT_NEAR(shift.y, std::round(shift.y), 0.02f);
}

// Each budget allows 8 ms and gives no verdict before 10 frames. It then goes by the median and
// not the mean.
TEST(ShadowBudget, TheMapIsGivenUpOnlyWhenTypicalFramesAreOverBudget) {
    struct Case {
        const char* what;
        std::vector<double> frames;
        bool over;
    };
    const auto repeat = [](double ms, int n) { return std::vector<double>(size_t(n), ms); };
    // Two spikes of 40 among eight frames of 5 average 12 ms, over the budget, yet the median
    // stays 5.
    std::vector<double> spikes = repeat(5.0, 10);
    spikes[3] = spikes[7] = 40.0;
    std::vector<double> slowThenFast = repeat(12.0, 10);
    for (int i = 0; i < 10; ++i) slowThenFast.push_back(3.0);
    // Six slow frames of ten put the median at 12, so a few fast ones do not hide a slow machine.
    std::vector<double> mostlySlow = repeat(12.0, 6);
    for (int i = 0; i < 4; ++i) mostlySlow.push_back(3.0);
    const Case cases[] = {
        {"fast frames", repeat(5.0, 30), false},
        {"a few spikes", spikes, false},
        {"slow but not yet judged", repeat(12.0, 9), false},
        {"slow frames", repeat(12.0, 10), true},
        {"more than half slow", mostlySlow, true},
        {"once over, it stays over", slowThenFast, true},
        {"exactly at the budget", repeat(8.0, 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new budget for each case, because an over-budget verdict sticks.
        eng::ShadowBudget budget(8.0, 10);
        for (const double ms : c.frames) budget.Record(ms);
        // Read once, after the last frame: in the slow-then-fast case the verdict has to survive
        // ten frames of 3 ms.
        EXPECT_EQ(budget.overBudget(), c.over) << "median " << budget.median();
    }
}

// Names match by exact case, and an unknown one gives no value instead of falling back to a
// setting.
TEST(ShadowBudget, SettingsAreReadByName) {
    EXPECT_EQ(eng::ShadowSettingNamed("auto"), eng::ShadowSetting::Auto);
    EXPECT_EQ(eng::ShadowSettingNamed("map"), eng::ShadowSetting::Map);
    EXPECT_EQ(eng::ShadowSettingNamed("blobs"), eng::ShadowSetting::Blobs);
    EXPECT_EQ(eng::ShadowSettingNamed("off"), eng::ShadowSetting::Off);
    EXPECT_EQ(eng::ShadowSettingNamed("Map"), std::nullopt);
    EXPECT_EQ(eng::ShadowSettingNamed(""), std::nullopt);
}

}  // namespace
