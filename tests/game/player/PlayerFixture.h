#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/CameraManager.h"
#include "game/player/PlayerMovementBehaviour.h"
#include "tests/game/characters/CharacterFixture.h"
#include "tests/game/level/LevelFixture.h"

// A level being played: the game manager in Playing, a camera whose pivot the player walks by, and
// a player as a level builds him (dynamic body, mover, inventory, controller, Timmy's skin), set up
// through Init. Frames are 1/50 s, one physics step each.
class PlayerFixture : public LevelFixture {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        LevelFixture::SetUp();
        audio = &world().CreateGameObject("Audio").AddComponent<RecordingAudio>();
        camera = &world().CreateGameObject("Camera").AddComponent<game::CameraManager>();
        eng::GameObject& pivot = world().CreateGameObject("Pivot");
        camera->gameplayCameraPivotPos = eng::Ref<eng::Transform>(&pivot.transform());
        Step(1, kFrame);
        gm->SetState(game::GameManager::GameState::Playing);
    }

    game::PlayerController& MakePlayer(const glm::vec3& at = glm::vec3(0.f, 0.9f, 0.f)) {
        game::PlayerController& p = Player(at);
        body = p.GetComponent<eng::Rigidbody>();
        body->isKinematic = false;
        body->constraints = eng::Rigidbody::FreezeRotation | eng::Rigidbody::FreezePositionY;
        mover = &p.gameObject().AddComponent<game::PlayerMovementBehaviour>();
        mover->playerRigidbody = eng::Ref<eng::Rigidbody>(body);
        p.playerMovementBehaviour = eng::Ref<game::PlayerMovementBehaviour>(mover);
        p.skinID = game::ItemID::Skin_Timmy_0;
        p.Init();
        return p;
    }
    void SetCameraYaw(float degrees) {
        camera->gameplayCameraPivotPos->SetRotation(glm::quat(glm::radians(glm::vec3(0.f, degrees, 0.f))));
    }
    void Frames(int n) { Step(n, kFrame); }

    RecordingAudio* audio = nullptr;
    game::CameraManager* camera = nullptr;
    eng::Rigidbody* body = nullptr;
    game::PlayerMovementBehaviour* mover = nullptr;
};
