/*
 * Runs particle systems and line renderers in a test world and checks the particles and meshes
 * they produce. The particle tests start from one factory with fixed settings, then advance time
 * by chosen steps so that each expected count can be worked out by hand. The mesh tests pass view
 * vectors or a viewpoint straight to the builders, so they need no camera or window.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

class ParticleSystemTest : public TestWorld {
protected:
    // Settings are assigned after AddComponent, which is early enough because playing on awake
    // waits for the first Step. A test can still change them before it steps or calls Play.
    eng::ParticleSystem& Make(bool playOnAwake = false) {
        eng::GameObject& go = world().CreateGameObject("Sparks");
        go.transform().SetPosition({1, 2, 3});
        auto& ps = go.AddComponent<eng::ParticleSystem>();
        ps.playOnAwake = playOnAwake;
        ps.startLifetime = 0.5f;
        ps.duration = 1.f;
        ps.burstCount = 10;
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlayBurstsAndTheParticlesRunOutTheirLifetime) {
    auto& ps = Make();
    Step();
    EXPECT_EQ(ps.particleCount(), 0);  // not played on awake
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 10);
    for (const auto& p : ps.Particles()) EXPECT_EQ(p.position, glm::vec3(1, 2, 3));
    // Speed is left at its default, which this pins at 2 units a second: 0.2 from the emitter
    // after 0.1 s, in whatever direction.
    Step(1, 0.1f);
    for (const auto& p : ps.Particles()) EXPECT_NEAR(glm::length(p.position - glm::vec3(1, 2, 3)), 0.2f, 1e-4f);
    Step(5, 0.1f);  // 0.6 s: past the lifetime
    EXPECT_EQ(ps.particleCount(), 0);
    Step(5, 0.1f);  // 1.1 s: past the duration, and not looping
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeLoopingAndRateEmission) {
    auto& ps = Make(true);
    ps.looping = true;
    ps.burstCount = 4;
    ps.emissionRate = 20.f;
    ps.startLifetime = 10.f;
    // A zero-length step emits nothing by rate, so the burst of 4 stands alone.
    Step(1, 0.f);  // Start plays it
    EXPECT_EQ(ps.particleCount(), 4);
    Step(10, 0.05f);  // 0.5 s at 20 a second
    EXPECT_EQ(ps.particleCount(), 14);
    Step(11, 0.05f);  // past 1 s: the second cycle has started with another burst
    // After 1.05 s: 21 by rate plus two bursts of 4, with none expired thanks to the 10 s
    // lifetime.
    EXPECT_EQ(ps.particleCount(), 29);
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndPausedTimeFreezesParticles) {
    auto& ps = Make();
    ps.emissionRate = 100.f;
    ps.maxParticles = 12;
    ps.Play();
    // The burst of 10 plus 0.25 s at 100 a second would make 35 without the cap.
    Step(5, 0.05f);
    EXPECT_EQ(ps.particleCount(), 12);  // capped
    ps.Stop();
    eng::Time::SetTimeScale(0.f);
    // Unscaled, this would be 1 s, twice the lifetime.
    Step(10, 0.1f);
    EXPECT_EQ(ps.particleCount(), 12);  // no time passed for them
    eng::Time::SetTimeScale(1.f);
    Step(10, 0.1f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
    ps.Play();
    // Passing true clears live particles at once; the plain Stop above let them age out.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, BillboardsFaceTheCamera) {
    auto& ps = Make();
    ps.startSize = 0.4f;
    ps.Play();
    eng::Mesh quads;
    ps.BuildBillboards({1, 0, 0}, {0, 1, 0}, quads);
    // Ten quads of 4 vertices and 6 indices each.
    ASSERT_EQ(quads.vertices().size(), 40u);
    ASSERT_EQ(quads.triangles().size(), 60u);
    const auto& v = quads.vertices();
    EXPECT_LT(glm::distance(v[0], glm::vec3(0.8f, 1.8f, 3.f)), 1e-5f);  // centre minus right and up halves
    EXPECT_LT(glm::distance(v[2], glm::vec3(1.2f, 2.2f, 3.f)), 1e-5f);
    EXPECT_EQ(quads.colors().front(), ps.startColor);
}

class LineRendererTest : public TestWorld {};

TEST_F(LineRendererTest, TheRibbonSpansTheWidthsAcrossTheViewAndBlendsTheColours) {
    auto& line = world().CreateGameObject("Path").AddComponent<eng::LineRenderer>();
    line.SetPositions({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    line.startWidth = 0.4f;
    line.endWidth = 0.2f;
    line.startColor = glm::vec4(1, 0, 0, 1);
    line.endColor = glm::vec4(0, 0, 1, 0);
    eng::Mesh ribbon;
    line.BuildRibbon({2, 10, 0}, ribbon);  // seen from above
    const auto& v = ribbon.vertices();
    // Two vertices per point, and two triangles for each of the two segments.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(ribbon.triangles().size(), 12u);
    // From above the ribbon lies flat, across the line (along z), at each point's own width.
    EXPECT_NEAR(glm::distance(v[0], v[1]), 0.4f, 1e-5f);
    EXPECT_NEAR(glm::distance(v[4], v[5]), 0.2f, 1e-5f);
    EXPECT_NEAR(std::abs(v[1].z - v[0].z), 0.4f, 1e-5f);
    EXPECT_NEAR(v[0].y, 0.f, 1e-5f);
    // Vertex 2 belongs to the middle point, halfway between red at alpha 1 and blue at alpha 0.
    EXPECT_EQ(ribbon.colors()[2], glm::vec4(0.5f, 0, 0.5f, 0.5f));
    line.SetPositions({{0, 0, 0}});
    // One point makes no segment, and the reused mesh must lose its earlier triangles.
    line.BuildRibbon({2, 10, 0}, ribbon);
    EXPECT_TRUE(ribbon.triangles().empty());
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
    eng::GameObject& go = world().CreateGameObject("Path");
    go.transform().SetPosition({0, 0, 5});
    auto& line = go.AddComponent<eng::LineRenderer>();
    line.useWorldSpace = false;
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});
    eng::Mesh ribbon;
    line.BuildRibbon({0, 10, 5}, ribbon);
    ASSERT_EQ(ribbon.vertices().size(), 4u);
    // Vertices 0 and 1 straddle the first point, so their mean is its world position.
    EXPECT_NEAR((ribbon.vertices()[0].z + ribbon.vertices()[1].z) / 2.f, 5.f, 1e-5f);
}

}  // namespace
