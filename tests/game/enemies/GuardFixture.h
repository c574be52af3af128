#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/GameAssetsManager.h"
#include "game/enemies/AIConeDetection.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PetSkinPrefab.h"
#include "tests/game/characters/CharacterFixture.h"
#include "tests/game/player/PetFixture.h"

// An enemy that keeps every alarm raised at him: where he was sent, for how long, and when.
class AlarmedEnemy : public game::EnemyController {
public:
    struct Alarm {
        std::vector<eng::Transform*> destinations;
        std::vector<glm::vec3> positions;
        float stay = 0.f;
        float time = 0.f;
    };
    void RunToPostion(const std::vector<eng::Ref<eng::Transform>>& destinations, float stayDuration) override {
        Alarm a{{}, {}, stayDuration, eng::Time::time()};
        for (const auto& d : destinations) {
            a.destinations.push_back(d.Get());
            a.positions.push_back(d ? d->position() : glm::vec3(NAN));
        }
        alarms.push_back(a);
    }
    std::vector<Alarm> alarms;
};

// The pet fixture's floor, player and dog, with an alarmed enemy, a sound recorder, walls that
// block sight, security cameras wearing the authored camera model, and a dog wearing its own.
class GuardFixture : public PetFixture {
protected:
    static constexpr int kWallLayer = 12;
    static constexpr int kCameraLayer = 13;

    void SetUp() override {
        PetFixture::SetUp();
        audio = &world().CreateGameObject("Audio").AddComponent<RecordingAudio>();
        alarmed = &Body<AlarmedEnemy>("Alarmed enemy", kEnemyLayer, glm::vec3(-8.f, 0.f, 8.f));
        const auto sight = static_cast<int32_t>((1u << kPlayerLayer) | (1u << kWallLayer));
        gm->layerEnemyLoSPlayer = sight;
        gm->layerDogLoSPlayer = sight;
        dog->transform().SetPosition(glm::vec3(3.f, 0.f, 0.f));
        dog->transform().SetRotation(Yaw(-90.f));  // facing the player at the origin
        auto& eye = world().CreateGameObject("Eye", nullptr, &dog->transform());
        eye.transform().SetLocalPosition(glm::vec3(0.f, 0.4f, 0.f));
        dog->tr_Eye = eng::Ref<eng::Transform>(&eye.transform());
        world().CreateGameObject("Cone", nullptr, &eye.transform()).AddComponent<game::AIConeDetection>();
    }

    [[nodiscard]] static glm::quat Yaw(float degrees) {
        return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f));
    }
    // Yaw in degrees of a rotation about the vertical.
    [[nodiscard]] static float YawOf(const glm::quat& q) { return glm::degrees(2.f * std::atan2(q.y, q.w)); }

    void Wall(const glm::vec3& center, const glm::vec3& size) {
        auto& wall = world().CreateGameObject("Wall");
        wall.SetLayer(kWallLayer);
        auto& box = wall.AddComponent<eng::BoxCollider>();
        box.center = center;
        box.size = size;
    }

    // A camera on a wall 2 m up, looking along `yaw`, with the authored model, a cone under its
    // eye and a trigger volume on the floor in front of it.
    game::EnemyCamera& SecurityCamera(const glm::vec3& floorSpot, float yaw) {
        auto& camera = world().CreateGameObject("Camera").AddComponent<game::EnemyCamera>();
        camera.gameObject().SetLayer(kCameraLayer);
        camera.transform().SetPosition(floorSpot + glm::vec3(0.f, 2.f, 0.f));
        camera.transform().SetRotation(Yaw(yaw));
        camera.stateMachine = eng::Ref<game::BaseStateMachine>(&camera.gameObject().AddComponent<game::BaseStateMachine>());
        eng::GameObject* model = game::GameAssetsManager::Instance()->GetSkin(game::ItemID::EnemyCamera);
        eng::GameObject& copy = eng::Instantiate(*model);
        copy.transform().SetParent(&camera.transform(), false);
        camera.petSkin = eng::Ref<game::PetSkinPrefab>(copy.GetComponent<game::PetSkinPrefab>());
        world().CreateGameObject("Cone", nullptr, camera.petSkin->Eyes.Get()).AddComponent<game::AIConeDetection>();
        auto& body = camera.gameObject().AddComponent<eng::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& volume = camera.gameObject().AddComponent<eng::BoxCollider>();
        volume.isTrigger = true;
        volume.center = glm::vec3(0.f, -1.5f, 0.5f);
        volume.size = glm::vec3(1.f);
        return camera;
    }

    // Hands the level to the game manager and ends the warm-up: the characters' machines run.
    void Play(const std::vector<game::EnemyCamera*>& cameras) {
        std::vector<eng::Ref<game::EnemyCamera>> refs;
        for (game::EnemyCamera* c : cameras) refs.emplace_back(c);
        gm->Setup({}, alarmed, player, dog, nullptr, refs);
        Frames(1);
        gm->OnSkipAnim();
    }

    [[nodiscard]] std::vector<float> AlarmTimes() const {
        std::vector<float> out;
        for (const auto& a : alarmed->alarms) out.push_back(a.time);
        return out;
    }

    RecordingAudio* audio = nullptr;
    AlarmedEnemy* alarmed = nullptr;
};
