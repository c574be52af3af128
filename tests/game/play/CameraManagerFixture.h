#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemyController.h"
#include "game/level/PrankObjective.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/player/PlayerController.h"
#include "tests/game/play/HubFixture.h"

// A level camera rig as the game scene builds it: the position pivot at the root, the rotation
// pivot under it with the downward tilt, the camera under that; an overlay camera switched off
// until the level is set up; an enemy and a player. Frames of 0.2 s with the default easing rate of
// 5 land the pivots exactly on their goals, so one Step shows where the camera is headed.
class CameraManagerFixture : public HubFixture {
protected:
    static constexpr float kLanding = 0.2f;
    static constexpr glm::vec3 kBoxMin{-10.f, 0.f, -10.f};
    static constexpr glm::vec3 kBoxMax{10.f, 0.f, 10.f};
    static constexpr glm::vec3 kFullMap{0.f, 40.f, -20.f};
    static constexpr glm::vec3 kFar{0.f, 17.f, -12.f};
    static constexpr glm::vec3 kClose{0.f, 10.f, -8.f};
    static constexpr glm::vec3 kFarLandscape{0.f, 20.f, -6.f};
    static constexpr glm::vec3 kCloseLandscape{0.f, 7.f, -4.f};

    void SetUp() override {
        HubFixture::SetUp();
        enemy = &world().CreateGameObject("enemy").AddComponent<game::EnemyController>();
        player = &world().CreateGameObject("player").AddComponent<game::PlayerController>();
        enemy->transform().SetPosition({4.f, 0.f, 6.f});
        player->transform().SetPosition({-2.f, 0.f, 1.f});
        BuildRig();
    }

    void BuildRig(const glm::vec3& pivotStart = glm::vec3(0.f)) {
        eng::World::BuildScope scope(world());
        pivotPos = &world().CreateGameObject("pivot pos").transform();
        pivotPos->SetPosition(pivotStart);
        pivotRot = &world().CreateGameObject("pivot rot", nullptr, pivotPos).transform();
        pivotRot->SetEulerAngles({50.f, 0.f, 0.f});
        camera = &world().CreateGameObject("gameplay camera", nullptr, pivotRot).AddComponent<eng::Camera>();
        overlay = &world().CreateGameObject("overlay camera").AddComponent<eng::Camera>();
        overlay->gameObject().SetActive(false);
        cam = &world().CreateGameObject("camera manager").AddComponent<game::CameraManager>();
        cam->gameplayCamera = camera;
        cam->gameplayCameraPivotPos = pivotPos;
        cam->gameplayCameraPivotRot = pivotRot;
        cam->uiOverlayCameraObject = overlay;
        cam->targetFollowOffsetLandscape = kFarLandscape;
        cam->targetZoomInOffsetLandscape = kCloseLandscape;
    }

    // What the level layout does once per build.
    void SetupLevel() {
        game::PlayerController* p = player;
        game::EnemyController* e = enemy;
        cam->SetupManager(kBoxMin, kBoxMax, kFullMap, [p] { return &p->transform(); },
                          [e] { return e->transform().position(); });
    }

    // Records every zoom the camera announces.
    void RecordZooms() {
        game::GameEventsSystem::OnCameraSetZoom.AddListener([this](bool zm) { zooms.push_back(zm); });
    }

    [[nodiscard]] std::string Followed() const {
        const eng::Transform* t = cam->currentFollowTransform.Get();
        return t ? t->gameObject().name() : "none";
    }

    game::PrankObjective& AddTarget(const std::string& name, bool currency = false) {
        eng::GameObject& go = world().CreateGameObject(name);
        auto& renderer = go.AddComponent<eng::MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<eng::Material>(eng::ShaderKind::Lit));
        auto& target = go.AddComponent<game::PrankObjective>();
        if (currency) target.toolsRequired.emplace_back(game::ItemID::Tool_VideoReward, 1);
        target.toolsRequired.emplace_back(game::ItemID::KeoDinh, 1);
        return target;
    }

    game::EnemyController* enemy = nullptr;
    game::PlayerController* player = nullptr;
    eng::Transform* pivotPos = nullptr;
    eng::Transform* pivotRot = nullptr;
    eng::Camera* camera = nullptr;
    eng::Camera* overlay = nullptr;
    game::CameraManager* cam = nullptr;
    std::vector<bool> zooms;
};
