// Budget: an enemy walking a 10-task schedule through a house of 40 items (30 routine spots and 10
// ready Seen traps, all of which his sight pass tests every frame, plus the player) costs at most
// 20 us per frame: the figure is one whole frame (App::Tick) minus the same frame without him.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameComponents.h"
#include "game/core/GameLayers.h"
#include "game/enemies/EnemyController.h"
#include "game/level/PrankObjective.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace {

using eng::NavMesh;

// Sets the log level before the caller constructs its App, so start-up messages below Error stay
// off the console too.
eng::App::Options Headless() {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    eng::App::Options o;
    o.headless = true;
    o.registerComponents = game::RegisterGameComponents;
    return o;
}

// The box is given by centre and size: centre y -0.1 and height 0.2 put its top at y = 0, and it
// spans x 0 to 20 and z 0 to 15. This adds nav data only, no collider.
void BakeFloor() {
    eng::NavMeshBuildSettings s;
    s.agentRadius = 0.3f;
    s.agentHeight = 1.8f;
    s.cellSize = 0.1f;
    const std::vector<eng::NavMeshBuildSource> floor{
        eng::NavMeshBuildSource::Box({10.f, -0.1f, 7.5f}, {20.f, 0.2f, 15.f}, NavMesh::WalkableArea)};
    NavMesh::AddNavMeshData(eng::NavMeshBuilder::Build(s, floor, "bench floor"));
}

game::GameManager& Manager(eng::World& world) {
    auto& gm = world.CreateGameObject("GameManager").AddComponent<game::GameManager>();
    // Each mask pairs the target's layer with Wall. Traps and Player must put their objects on
    // these same layers, or the enemy's sight rays would not be cast against them.
    gm.layerEnemyLoSPlayer = (1 << game::GameLayers::Player) | (1 << game::GameLayers::Wall);
    gm.layerEnemyLoSTrap = (1 << game::GameLayers::Objective) | (1 << game::GameLayers::Wall);
    return gm;
}

// Ready Seen traps along the far wall, out of his sight range: each costs its sight ray every frame
// without ever springing.
void Traps(eng::World& world, game::GameManager& gm) {
    for (int i = 0; i < 10; ++i) {
        eng::GameObject& go = world.CreateGameObject("Trap");
        go.SetLayer(game::GameLayers::Objective);
        go.transform().SetPosition({1.f + 2.f * static_cast<float>(i), 0.5f, 40.f});
        auto& box = go.AddComponent<eng::BoxCollider>();
        box.isTrigger = true;
        auto& trap = go.AddComponent<game::PrankObjective>();
        trap.triggerCollider = eng::Ref<eng::Collider>(&box);
        trap.TriggerType = game::PrankTriggerType::Seen;
        trap.SetState(game::PrankObjectiveState::Ready);
        gm.PrankObjects.emplace_back(&trap);
    }
}

// Lays the items out in 6 columns and 5 rows, x from 1 to 18.5 and z from 1 to 13, all on the
// baked floor. Every third one becomes a looping walk task, so i = 0, 3, ... 27 gives 10 tasks.
// For example, i = 9 is column 3, row 1, at (11.5, 0, 4); the tasks alternate between x = 1 and x
// = 11.5, which keeps him crossing the house.
game::EnemyController::TaskList Spots(eng::World& world) {
    game::EnemyController::TaskList schedule;
    for (int i = 0; i < 30; ++i) {
        eng::GameObject& go = world.CreateGameObject("Spot");
        go.transform().SetPosition({1.f + static_cast<float>(i % 6) * 3.5f, 0.f, 1.f + static_cast<float>(i / 6) * 3.f});
        auto& item = go.AddComponent<game::Item>();
        if (i % 3 != 0) continue;
        auto task = std::make_shared<game::EnemyTask>(game::EnemyTaskType::EnemyGoTo, game::Task::TaskLoop::Loop,
                                                      game::Task::TaskPriority::Normal, game::Speed::Walk);
        task->TargetObjective = eng::Ref<game::Item>(&item);
        schedule.push_back(task);
    }
    return schedule;
}

void Player(eng::World& world, game::GameManager& gm) {
    eng::GameObject& go = world.CreateGameObject("Player");
    go.SetLayer(game::GameLayers::Player);
    go.transform().SetPosition({19.f, 0.9f, 30.f});
    // Kinematic, so gravity does not pull the player down: the scene has no floor collider to
    // stand on.
    go.AddComponent<eng::Rigidbody>().isKinematic = true;
    auto& body = go.AddComponent<eng::BoxCollider>();
    auto& player = go.AddComponent<game::PlayerController>();
    player.col = eng::Ref<eng::Collider>(&body);
    gm.pController = eng::Ref<game::PlayerController>(&player);
}

void Enemy(eng::World& world, game::GameManager& gm, const game::EnemyController::TaskList& schedule) {
    eng::GameObject& go = world.CreateGameObject("Enemy");
    go.SetLayer(game::GameLayers::Enemy);
    go.transform().SetPosition({1.f, 0.9f, 1.f});
    auto& agent = go.AddComponent<eng::NavMeshAgent>();
    // Matches the 0.9 start height above, so the object's origin rides 0.9 above the nav mesh at y
    // = 0.
    agent.baseOffset = 0.9f;
    agent.stoppingDistance = 0.2f;
    auto& machine = go.AddComponent<game::BaseStateMachine>();
    auto& enemy = go.AddComponent<game::EnemyController>();
    enemy.stateMachine = eng::Ref<game::BaseStateMachine>(&machine);
    gm.eController = eng::Ref<game::EnemyController>(&enemy);
    // The state machine and the manager's reference are wired up before Init hands over the
    // schedule, and the machine is started last.
    enemy.Init(schedule, false);
    enemy.RunStateMachine();
}

void BM_EnemyFrame(benchmark::State& state) {
    const bool withEnemy = state.range(0) != 0;
    eng::App app(Headless());
    BakeFloor();
    game::GameManager& gm = Manager(app.world());
    Traps(app.world(), gm);
    // Built in both runs, with or without the enemy, so that subtracting one from the other leaves
    // only his cost.
    const game::EnemyController::TaskList schedule = Spots(app.world());
    Player(app.world(), gm);
    app.Tick(1.f / 60.f);
    gm.SetState(game::GameManager::GameState::Playing);
    if (withEnemy) Enemy(app.world(), gm, schedule);
    for (auto _ : state) app.Tick(1.f / 60.f);
    const game::EnemyController* e = gm.eController.Get();
    // Without a current task the loop would have timed an idle enemy, and the low figure would
    // look like a pass.
    if (withEnemy && !(e && e->CurrentTask())) state.SkipWithError("the enemy is not walking his schedule");
    state.counters["tasks"] = static_cast<double>(schedule.size());
    // Each run of this function bakes a floor, so it is removed here before the next run adds
    // another. SkipWithError does not return, so a failed run gets here too.
    NavMesh::RemoveAllNavMeshData();
}
// Argument 0 is the baseline and 1 adds the enemy: 45 us against 30 us would make him cost 15 us.
BENCHMARK(BM_EnemyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
