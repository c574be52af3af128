#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSourceCollector.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/SeekPlayerTask.h"
#include "game/level/Item.h"
#include "tests/game/level/LevelFixture.h"

// A 12 x 12 m room baked into a nav mesh, a game manager in play, and helpers that make the enemy
// (agent, task machine, body), plain routine items, walls and schedules. The eye sits at chest
// height, like the player's centre, so sight lines run level.
class EnemyFixture : public LevelFixture {
protected:
    static constexpr int kFloorLayer = 20;
    static constexpr float kBodyHeight = 0.9f;

    void SetUp() override {
        LevelFixture::SetUp();
        gm->layerEnemyLoSPlayer = (1 << game::GameLayers::Player) | (1 << game::GameLayers::Wall);
        Slab("Floor", {0.f, -0.05f, 0.f}, {12.f, 0.1f, 12.f}, kFloorLayer);
        Step();
        gm->SetState(game::GameManager::GameState::Playing);
    }
    void TearDown() override {
        eng::NavMesh::RemoveAllNavMeshData();
        LevelFixture::TearDown();
    }

    eng::GameObject& Slab(const std::string& name, const glm::vec3& centre, const glm::vec3& size, int layer) {
        eng::GameObject& go = world().CreateGameObject(name);
        go.SetLayer(layer);
        go.transform().SetPosition(centre);
        go.AddComponent<eng::BoxCollider>().size = size;
        return go;
    }
    // A sight-blocking wall that the nav mesh also walks round.
    eng::GameObject& Wall(const glm::vec3& centre, const glm::vec3& size) {
        return Slab("Wall", centre, size, game::GameLayers::Wall);
    }
    void Bake() {
        auto sources = eng::NavMeshSourceCollector::FromColliders(eng::LayerMask::Of({kFloorLayer}),
                                                                  eng::NavMesh::WalkableArea);
        const auto walls = eng::NavMeshSourceCollector::FromColliders(eng::LayerMask::Of({game::GameLayers::Wall}),
                                                                      eng::NavMesh::NotWalkableArea);
        sources.insert(sources.end(), walls.begin(), walls.end());
        eng::NavMeshBuildSettings settings;
        settings.agentRadius = 0.3f;
        settings.agentHeight = 1.8f;
        settings.cellSize = 0.1f;
        eng::NavMesh::RemoveAllNavMeshData();
        ASSERT_TRUE(eng::NavMesh::AddNavMeshData(eng::NavMeshBuilder::Build(settings, sources, "enemy test room")).valid());
    }

    game::EnemyController& Enemy(const glm::vec3& at, float yaw = 0.f) {
        eng::GameObject& go = world().CreateGameObject("Enemy");
        go.SetLayer(game::GameLayers::Enemy);
        go.transform().SetPosition(at + glm::vec3(0.f, kBodyHeight, 0.f));
        go.transform().SetRotation(eng::Transform::Euler({0.f, yaw, 0.f}));
        auto& agent = go.AddComponent<eng::NavMeshAgent>();
        agent.baseOffset = kBodyHeight;
        agent.radius = 0.3f;
        agent.speed = 2.f;
        agent.angularSpeed = 720.f;
        agent.acceleration = 20.f;
        agent.stoppingDistance = 0.2f;
        auto& machine = go.AddComponent<game::BaseStateMachine>();
        auto& enemy = go.AddComponent<game::EnemyController>();
        enemy.stateMachine = eng::Ref<game::BaseStateMachine>(&machine);
        gm->eController = eng::Ref<game::EnemyController>(&enemy);
        return enemy;
    }
    // The enemy wearing an authored skin: Init loads it, with its animator and its clip records.
    game::EnemyController& SkinnedEnemy(const glm::vec3& at, game::ItemID skin = game::ItemID::Skin_Boss_0) {
        game::EnemyController& enemy = Enemy(at);
        enemy.skinID = skin;
        return enemy;
    }
    // A routine item whose anchor is its own position.
    game::Item& Spot(const std::string& name, const glm::vec3& at, game::ItemID id) {
        eng::GameObject& go = world().CreateGameObject(name);
        go.transform().SetPosition(at);
        auto& item = go.AddComponent<game::Item>();
        item.itemID = id;
        return item;
    }
    static std::shared_ptr<game::EnemyTask> GoTo(game::Item& item) {
        auto task = std::make_shared<game::EnemyTask>(game::EnemyTaskType::EnemyGoTo, game::Task::TaskLoop::Loop,
                                                      game::Task::TaskPriority::Normal, game::Speed::Run);
        task->TargetObjective = eng::Ref<game::Item>(&item);
        task->itemID = item.itemID;
        return task;
    }
    game::PlayerController& SeenPlayer(const glm::vec3& at) {
        game::PlayerController& p = Player(at + glm::vec3(0.f, kBodyHeight, 0.f));
        p.col = eng::Ref<eng::Collider>(p.GetComponent<eng::BoxCollider>());
        gm->pController = eng::Ref<game::PlayerController>(&p);
        return p;
    }
    void Start(game::EnemyController& enemy, const game::EnemyController::TaskList& schedule) {
        Bake();
        enemy.Init(schedule, false);
        enemy.RunStateMachine();
    }
    // Frames of 1/50 s until `done` holds, at most `limit` of them; false when it never held.
    template <typename F>
    bool StepUntil(F&& done, int limit = 1500) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step(1, 0.02f);
        }
        return done();
    }
};
