// The visual pieces around the player: the indicator line over a hidden player, the ghost trail
// behind a steering player and the footprint path's reactions to the camera and to surprises.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/play/GameEventsSystem.h"
#include "game/player/FootStepPathRenderer.h"
#include "game/player/GhostEffectUpdater.h"
#include "game/player/ParticleShadow.h"
#include "game/player/PlayerIndicator.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

class PlayerVisualsTest : public PlayerFixture {
protected:
    // An indicator whose line hangs in a 720 x 1280 parent, as in the game's canvas.
    game::PlayerIndicator& MakeIndicator() {
        eng::GameObject& parent = world().CreateGameObject("Overlay");
        auto& parentRect = parent.AddComponent<eng::RectTransform>();
        parentRect.anchorMin = parentRect.anchorMax = glm::vec2(0.f);
        parentRect.sizeDelta = glm::vec2(720.f, 1280.f);
        eng::GameObject& lineObject = world().CreateGameObject("Line");
        lineObject.transform().SetParent(&parent.transform());
        auto& line = lineObject.AddComponent<eng::RectTransform>();
        eng::GameObject& holder = world().CreateGameObject("Indicator");
        holder.SetActive(false);
        auto& indicator = holder.AddComponent<game::PlayerIndicator>();
        indicator.rct_line = eng::Ref<eng::RectTransform>(&line);
        holder.SetActive(true);
        Frames(1);
        return indicator;
    }
};

TEST_F(PlayerVisualsTest, TheIndicatorStaysOnInFullMapViewWhateverTheHidingPlaceSays) {
    game::PlayerIndicator& indicator = MakeIndicator();
    EXPECT_FALSE(indicator.IsShown());
    indicator.SetActive(true);  // hidden in a bush
    EXPECT_TRUE(indicator.rct_line->gameObject().activeSelf());
    game::GameEventsSystem::OnViewFullMap.Invoke(true);
    indicator.SetActive(false);  // leaves the bush while the map is shown
    EXPECT_TRUE(indicator.IsShown());
    EXPECT_TRUE(indicator.rct_line->gameObject().activeSelf());
    game::GameEventsSystem::OnViewFullMap.Invoke(false);
    EXPECT_FALSE(indicator.rct_line->gameObject().activeSelf());
}

TEST_F(PlayerVisualsTest, TheIndicatorLineStandsOnTheHeadAndNeverReachesAboveTheScreen) {
    struct Case {
        glm::vec2 viewport;
        glm::vec2 position;
        float length;
    };
    const Case cases[] = {{{0.5f, 0.5f}, {360.f, 640.f}, 250.f},
                          {{0.25f, 0.9f}, {180.f, 1152.f}, 128.f},
                          {{1.f, 1.f}, {720.f, 1280.f}, 0.f}};
    game::PlayerIndicator& indicator = MakeIndicator();
    for (const Case& c : cases) {
        indicator.Place(c.viewport, {720.f, 1280.f});
        EXPECT_FLOAT_EQ(indicator.rct_line->anchoredPosition.x, c.position.x);
        EXPECT_FLOAT_EQ(indicator.rct_line->anchoredPosition.y, c.position.y);
        EXPECT_NEAR(indicator.rct_line->sizeDelta.y, c.length, 1e-3f);
    }
}

TEST_F(PlayerVisualsTest, TheIndicatorFollowsThePlayersHeadThroughTheGameplayCamera) {
    game::PlayerController& player = MakePlayer();
    gm->pController = eng::Ref<game::PlayerController>(&player);
    eng::GameObject& cameraObject = world().CreateGameObject("GameplayCamera");
    cameraObject.transform().SetPosition({0.f, 8.f, -10.f});
    cameraObject.transform().SetRotation(glm::quat(glm::radians(glm::vec3(30.f, 0.f, 0.f))));
    auto& cam = cameraObject.AddComponent<eng::Camera>();
    camera->gameplayCamera = eng::Ref<eng::Camera>(&cam);
    game::PlayerIndicator& indicator = MakeIndicator();
    Frames(1);
    const glm::vec3 head = player.Skin()->transform().position() + glm::vec3(0.f, game::PlayerIndicator::kHeadHeight, 0.f);
    const glm::vec3 seen = cam.WorldToViewportPoint(head);
    ASSERT_GT(seen.z, 0.f) << "the head is in front of the camera";
    const glm::vec2 parent = indicator.rct_line->transform().parent()->gameObject().GetComponent<eng::RectTransform>()->size();
    ASSERT_GT(parent.x * parent.y, 0.f);
    EXPECT_NEAR(indicator.rct_line->anchoredPosition.x, seen.x * parent.x, 0.5f);
    EXPECT_NEAR(indicator.rct_line->anchoredPosition.y, seen.y * parent.y, 0.5f);
    // Walking right moves the line right.
    const float before = indicator.rct_line->anchoredPosition.x;
    player.transform().SetPosition(player.transform().position() + glm::vec3(2.f, 0.f, 0.f));
    Frames(1);
    EXPECT_NE(indicator.rct_line->anchoredPosition.x, before);
}

TEST_F(PlayerVisualsTest, TheGhostTrailStopsWithTheStickAndRestartsAfterAWholeCooldown) {
    eng::GameObject& body = world().CreateGameObject("Runner");
    body.AddComponent<eng::MeshFilter>().primitive = "Cube";
    body.AddComponent<eng::MeshRenderer>();
    auto& trail = body.AddComponent<game::GhostEffectUpdater>();
    trail.Init(nullptr);
    ASSERT_NE(body.GetComponent<game::GhostEffect>(), nullptr) << "Init adds the trail's look";
    bool steering = true;
    trail.SetCondition([&] { return steering; });
    Frames(25);  // 0.5 s of steering: one copy every 0.1 s
    EXPECT_EQ(trail.GhostCount(), 5);
    Frames(3);
    const int atRelease = trail.GhostCount();
    steering = false;
    Frames(20);
    EXPECT_EQ(trail.GhostCount(), atRelease) << "no copy while the stick is released";
    steering = true;
    Frames(4);  // 0.08 s: still inside the fresh cooldown
    EXPECT_EQ(trail.GhostCount(), atRelease);
    Frames(1);
    EXPECT_EQ(trail.GhostCount(), atRelease + 1);
}

TEST_F(PlayerVisualsTest, UnzoomingShowsAgainAPathThatASurpriseStopped) {
    eng::GameObject& walker = world().CreateGameObject("Walker");
    eng::GameObject& pathObject = world().CreateGameObject("Path");
    auto& line = pathObject.AddComponent<eng::LineRenderer>();
    auto& path = pathObject.AddComponent<game::FootStepPathRenderer>();
    path.line = eng::Ref<eng::LineRenderer>(&line);
    path.SetData(&walker.transform(), glm::vec3(5.f, 0.f, 0.f));
    Frames(1);
    EXPECT_TRUE(line.enabled());
    game::GameEventsSystem::OnEnemySurprise.Invoke(nullptr, nullptr);
    EXPECT_FALSE(path.IsInit());
    EXPECT_FALSE(line.enabled());
    game::GameEventsSystem::OnCameraSetZoom.Invoke(true);
    Frames(1);
    EXPECT_FALSE(line.enabled());
    game::GameEventsSystem::OnCameraSetZoom.Invoke(false);
    Frames(1);
    EXPECT_TRUE(path.IsInit());
    EXPECT_TRUE(line.enabled());
    // The footprints scroll with game time.
    const float offset = path.ScrollOffset();
    Frames(10);
    EXPECT_NEAR(path.ScrollOffset() - offset, -10 * kFrame * 2.f, 1e-3f);
    // Without a start the line hides.
    world().Destroy(walker);
    Frames(2);
    EXPECT_FALSE(line.enabled());
}

TEST_F(PlayerVisualsTest, TheShadowCopiesThePoseTenTimesASecondAndFollowsOnPhysicsSteps) {
    // A model of two cubes, one of them an arm that swings.
    eng::GameObject& model = world().CreateGameObject("Model");
    model.transform().SetPosition({3.f, 0.f, 0.f});
    model.AddComponent<eng::MeshFilter>().primitive = "Cube";
    model.AddComponent<eng::MeshRenderer>();
    eng::GameObject& arm = world().CreateGameObject("Arm");
    arm.transform().SetParent(&model.transform());
    arm.transform().SetLocalPosition({1.f, 0.f, 0.f});
    arm.AddComponent<eng::MeshFilter>().primitive = "Cube";
    arm.AddComponent<eng::MeshRenderer>();
    const size_t cubeVertices = arm.GetComponent<eng::MeshFilter>()->sharedMesh()->vertices().size();

    eng::GameObject& holder = world().CreateGameObject("Shadow");
    auto& filter = holder.AddComponent<eng::MeshFilter>();
    holder.AddComponent<eng::MeshRenderer>();
    holder.SetActive(false);
    auto& shadow = holder.AddComponent<game::ParticleShadow>();
    shadow.Setup(&model.transform(), &model.transform());
    holder.SetActive(true);
    EXPECT_EQ(shadow.BakeCount(), 1) << "enabling bakes at once";
    ASSERT_EQ(shadow.Snapshot().vertices().size(), 2 * cubeVertices) << "its own renderer is left out";
    EXPECT_EQ(filter.sharedMesh().get(), &shadow.Snapshot());
    const auto maxX = [&] {
        float x = -1e9f;
        for (const glm::vec3& v : shadow.Snapshot().vertices()) x = std::max(x, v.x);
        return x;
    };
    EXPECT_NEAR(maxX(), 1.5f, 1e-4f) << "in the model's own space";

    arm.transform().SetLocalPosition({2.f, 0.f, 0.f});
    Frames(4);  // 0.08 s: the snapshot still shows the old pose
    EXPECT_EQ(shadow.BakeCount(), 1);
    EXPECT_NEAR(maxX(), 1.5f, 1e-4f);
    Frames(1);
    EXPECT_EQ(shadow.BakeCount(), 2);
    EXPECT_NEAR(maxX(), 2.5f, 1e-4f);
    EXPECT_NEAR(holder.transform().position().x, 3.f, 1e-4f) << "it stands where the model stands";
}

}  // namespace

namespace {

// Two trails copied from one authored trail scroll their own prints: the offset follows each
// trail's scroll and the authored material is left as it was.
TEST_F(PlayerVisualsTest, EachFootprintTrailScrollsItsOwnCopyOfTheTexture) {
    auto authored = std::make_shared<eng::Material>(eng::ShaderKind::Unlit);
    authored->SetTexture("_MainTex", "footprint");
    authored->SetTextureScale("_MainTex", {2.f, 1.f});
    eng::GameObject& walker = world().CreateGameObject("Walker");
    std::vector<eng::LineRenderer*> lines;
    std::vector<game::FootStepPathRenderer*> trails;
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& go = world().CreateGameObject("Trail");
        go.SetActive(false);
        auto& line = go.AddComponent<eng::LineRenderer>();
        line.material = authored;
        auto& trail = go.AddComponent<game::FootStepPathRenderer>();
        trail.line = eng::Ref<eng::LineRenderer>(&line);
        go.SetActive(true);
        lines.push_back(&line);
        trails.push_back(&trail);
    }
    trails[0]->SetData(&walker.transform(), glm::vec3(5.f, 0.f, 0.f));
    Frames(12);
    ASSERT_NE(lines[0]->material, authored);
    ASSERT_NE(lines[0]->material, lines[1]->material);
    EXPECT_EQ(lines[0]->material->TextureST("_MainTex"), glm::vec4(2.f, 1.f, trails[0]->ScrollOffset(), 0.f));
    EXPECT_LT(trails[0]->ScrollOffset(), 0.f);
    EXPECT_EQ(lines[1]->material->TextureST("_MainTex"), glm::vec4(2.f, 1.f, 0.f, 0.f));  // never started
    EXPECT_EQ(authored->TextureST("_MainTex"), glm::vec4(2.f, 1.f, 0.f, 0.f));
    EXPECT_EQ(lines[0]->material->GetTextureName("_MainTex"), "footprint");
}

}  // namespace
