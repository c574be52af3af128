#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameLayers.h"
#include "game/core/ObjectPoolManager.h"
#include "game/level/PrankObjective.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInventoryBehaviour.h"
#include "tests/game/play/HubFixture.h"

// A world with a pool for the markers and a game manager whose layer masks are the game's named
// layers, plus helpers that place authored level objects and a player with an inventory.
class LevelFixture : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        world().CreateGameObject("Pool").AddComponent<game::ObjectPoolManager>();
        gm = &world().CreateGameObject("GameManager").AddComponent<game::GameManager>();
        gm->toolLayer = 1 << game::GameLayers::Tool;
        gm->objectiveLayer = 1 << game::GameLayers::Objective;
        gm->playerLayer = 1 << game::GameLayers::Player;
        gm->enemyLayer = 1 << game::GameLayers::Enemy;
        gm->layerEnemyLoSTrap = (1 << game::GameLayers::Objective) | (1 << game::GameLayers::Wall);
    }

    eng::GameObject& Place(const std::string& prefab, const glm::vec3& at = glm::vec3(0.f)) {
        const eng::GameObject* original = eng::Resources::Load(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        return eng::Instantiate(*original, at, glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    game::PrankObjective& Target(const std::string& name, const glm::vec3& at = glm::vec3(0.f)) {
        return *Place("Level/Targets/" + name, at).GetComponent<game::PrankObjective>();
    }
    // A player body on the player layer with an inventory holding his bare hands.
    game::PlayerController& Player(const glm::vec3& at = glm::vec3(0.f, 0.9f, -5.f)) {
        eng::GameObject& go = world().CreateGameObject("Player");
        go.SetLayer(game::GameLayers::Player);
        go.transform().SetPosition(at);
        auto& rb = go.AddComponent<eng::Rigidbody>();
        rb.isKinematic = true;
        rb.useGravity = false;
        go.AddComponent<eng::BoxCollider>().size = {0.5f, 1.8f, 0.5f};
        inventory = &go.AddComponent<game::PlayerInventoryBehaviour>();
        inventory->SetupBehaviour(nullptr);
        return go.AddComponent<game::PlayerController>();
    }

    game::GameManager* gm = nullptr;
    game::PlayerInventoryBehaviour* inventory = nullptr;
};
