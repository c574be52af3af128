/*
 * Runs the nav demo scene frame by frame without a player and checks the scripted tour, a
 * simulated click and the watcher's view cone. SetUp builds the scene and takes the agent from the
 * driver; if either is null, its fatal assertion keeps the test body from running. The tests then
 * advance the world with Step and read the results from the driver and agent.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/debug/NavDemo.h"
#include "game/debug/NavDemoDriver.h"
#include "game/enemies/AIConeDetection.h"
#include "tests/support/TestWorld.h"

using game::NavDemo;

class NavDemoTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        driver = NavDemo::Build(app());
        ASSERT_NE(driver, nullptr);
        agent = driver->agent.Get();
        ASSERT_NE(agent, nullptr);
    }
    game::NavDemoDriver* driver = nullptr;
    eng::NavMeshAgent* agent = nullptr;
};

TEST_F(NavDemoTest, HeadlessRunToursTheScriptRoundTheWall) {
    ASSERT_TRUE(agent->isOnNavMesh());
    bool crossedAtGap = false;
    glm::vec3 previous = agent->nextPosition();
    // Ends at the second arrival or after 2400 frames, so a stuck agent fails the checks below
    // instead of hanging.
    for (int frame = 0; frame < 60 * 40 && driver->arrivals() < 2; ++frame) {
        Step();
        const glm::vec3 now = agent->nextPosition();
        ASSERT_TRUE(eng::NavMesh::SamplePosition(now, 0.05f)) << "left the mesh at frame " << frame;
        // The product is negative only when the two positions lie on opposite sides of the wall
        // line: 0.1 and -0.1 give -0.01.
        if ((previous.z - NavDemo::kWallZ) * (now.z - NavDemo::kWallZ) < 0.f) {
            EXPECT_GT(now.x, NavDemo::kWallEndX) << "through the wall";
            crossedAtGap = true;
        }
        previous = now;
    }
    EXPECT_GE(driver->arrivals(), 2);
    EXPECT_TRUE(crossedAtGap);
    EXPECT_TRUE(log.Contains("Nav demo: arrived at (-4.0, 2.5)"));
}

TEST_F(NavDemoTest, ClickSendsTheAgentToThatFloorPoint) {
    Step(2);
    const eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    const glm::vec3 target(4.5f, 0.f, 1.5f);
    // Projecting the target through the live camera gives the pixel to click, wherever the camera
    // stands.
    const glm::vec3 screen = cam->WorldToScreenPoint(target);
    eng::Input::SimulateMouseButton(0, true, glm::vec2(screen));
    // Press and release each get their own frame.
    Step();
    eng::Input::SimulateMouseButton(0, false, glm::vec2(screen));
    Step();
    EXPECT_FALSE(driver->following());
    EXPECT_LT(glm::distance(agent->destination(), target), 0.1f);
    for (int frame = 0; frame < 60 * 20 && driver->arrivals() == 0; ++frame) Step();
    EXPECT_EQ(driver->arrivals(), 1);
    Step(60);
    EXPECT_EQ(driver->arrivals(), 1) << "after a click the agent waits for the next one";
}

TEST_F(NavDemoTest, WatcherConeIsCutByTheWalls) {
    Step(5);
    const auto* cone = driver->watcher->gameObject().GetComponent<game::AIConeDetection>();
    ASSERT_NE(cone, nullptr);
    ASSERT_TRUE(cone->IsInitialised());
    const glm::vec3 eye = driver->watcher->position();
    const auto& v = cone->coneVertices();
    ASSERT_FALSE(v.empty());
    // Starts huge, so a cone with no measured vertices fails the check below.
    float shortest = 1e9f;
    for (size_t i = 1; i < v.size(); i += 2) shortest = std::min(shortest, glm::distance(v[i], eye));
    EXPECT_LT(shortest, cone->m_fConeLenght - 0.5f) << "some rays end on a wall or furniture";
}
