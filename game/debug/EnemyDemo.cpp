/*
 * Builds a small test room in code, where the enemy walks between a chair and a post while a
 * driver runs the scene. Build makes the camera, room and managers first, then places the prefabs,
 * bakes the navigation mesh and arms the chair. Only when the game manager knows the enemy, the
 * player and the targets does the enemy get his tasks. The driver receives both traps, the player
 * and a callback that quits the app; a missing prefab or a failed bake gives null instead.
 */
#include "game/debug/EnemyDemo.h"

#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSourceCollector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameLayers.h"
#include "game/core/ObjectPoolManager.h"
#include "game/debug/EnemyDemoDriver.h"
#include "game/enemies/EnemyController.h"
#include "game/level/Item.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerInventoryBehaviour.h"

namespace game {
namespace {

using eng::GameObject;

constexpr glm::vec4 kFloorColor{0.78f, 0.74f, 0.66f, 1.f};
constexpr glm::vec4 kWallColor{0.88f, 0.84f, 0.76f, 1.f};
// Half the height of the player's 1.8 box: raising a floor point by this much rests the box on the
// floor.
constexpr float kBodyHeight = 0.9f;

// Stretches a cube to `size` around `centre`. The layer matters beyond physics: BakeNavMesh takes
// Default as walkable and Wall as not walkable.
void Slab(const char* name, const glm::vec3& centre, const glm::vec3& size, const glm::vec4& color, int layer) {
    GameObject& go = GameObject::Create(name);
    go.SetLayer(layer);
    go.transform().SetPosition(centre);
    go.transform().SetLocalScale(size);
    go.AddComponent<eng::MeshFilter>().SetPrimitive(eng::PrimitiveType::Cube);
    go.AddComponent<eng::MeshRenderer>().SetSharedMaterial(std::make_shared<eng::Material>(eng::ShaderKind::Lit, color));
    go.AddComponent<eng::BoxCollider>();
}

void Room() {
    const int wall = GameLayers::Wall;
    // 0.1 thick and centred at -0.05, so the walking surface lies at y = 0. The walls are 0.2
    // thick and centred 5.1 out, which puts their inner faces at 5.0, flush with the floor's edge;
    // the 10.4 long pair also closes the corners.
    Slab("Floor", {0.f, -0.05f, 0.f}, {10.f, 0.1f, 10.f}, kFloorColor, GameLayers::Default);
    Slab("NorthWall", {0.f, 1.25f, 5.1f}, {10.4f, 2.5f, 0.2f}, kWallColor, wall);
    Slab("SouthWall", {0.f, 0.3f, -5.1f}, {10.4f, 0.6f, 0.2f}, kWallColor, wall);
    Slab("WestWall", {-5.1f, 1.25f, 0.f}, {0.2f, 2.5f, 10.f}, kWallColor, wall);
    Slab("EastWall", {5.1f, 1.25f, 0.f}, {0.2f, 2.5f, 10.f}, kWallColor, wall);
}

void CameraAndLight() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    // Placed before LookAt, since the turn depends on where the camera stands.
    cam.transform().SetPosition(EnemyDemo::kCameraPosition);
    cam.transform().LookAt(glm::vec3(0.f));
    cam.AddComponent<eng::Camera>().fieldOfView = 58.f;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({55.f, -25.f, 0.f});
    sun.AddComponent<eng::Light>();
    eng::Light::SetAmbientColor({0.4f, 0.4f, 0.45f});
}

// Bakes from colliders already in the world, so Room has to run first. Colliders on layers other
// than Default and Wall do not enter the mesh.
bool BakeNavMesh() {
    auto sources = eng::NavMeshSourceCollector::FromColliders(eng::LayerMask::Of({GameLayers::Default}),
                                                              eng::NavMesh::WalkableArea);
    const auto walls = eng::NavMeshSourceCollector::FromColliders(eng::LayerMask::Of({GameLayers::Wall}),
                                                                  eng::NavMesh::NotWalkableArea);
    sources.insert(sources.end(), walls.begin(), walls.end());
    eng::NavMeshBuildSettings settings;
    // Keeps the agent's centre about 0.3 from the walls, so roughly 4.7 of the 5.0 from the middle
    // stays walkable. With 0.1 cells that margin is 3 cells wide.
    settings.agentRadius = 0.3f;
    settings.agentHeight = 1.8f;
    settings.cellSize = 0.1f;
    const auto data = eng::NavMeshBuilder::Build(settings, sources, "enemy demo room");
    // Checked before the old data is removed, so a failed build leaves the current mesh in place.
    if (!data) return false;
    eng::NavMesh::RemoveAllNavMeshData();
    return eng::NavMesh::AddNavMeshData(data).valid();
}

GameObject* Place(const std::string& prefab, const glm::vec3& at) {
    const GameObject* original = eng::Resources::Load(prefab);
    if (!original) {
        eng::Log::Error("Enemy demo: prefab {} is missing", prefab);
        return nullptr;
    }
    // glm's quaternion takes w first, so this is the identity: the prefab stands unrotated.
    return &eng::Instantiate(*original, at, glm::quat(1.f, 0.f, 0.f, 0.f));
}

// Null both when the prefab is missing and when it carries no PrankObjective, so Build needs one
// test for either.
PrankObjective* Target(const std::string& name, const glm::vec3& at) {
    GameObject* go = Place("Level/Targets/" + name, at);
    PrankObjective* target = go ? go->GetComponent<PrankObjective>() : nullptr;
    if (!target) return nullptr;
    go->SetName(name);
    target->Reset();
    return target;
}

GameManager& Manager() {
    auto& gm = GameObject::Create("GameManager").AddComponent<GameManager>();
    // Each mask is a set of bits, bit n standing for layer n. They are filled here because this
    // manager is created in code, with no scene to bring its settings.
    gm.toolLayer = 1 << GameLayers::Tool;
    gm.objectiveLayer = 1 << GameLayers::Objective;
    gm.playerLayer = 1 << GameLayers::Player;
    gm.enemyLayer = 1 << GameLayers::Enemy;
    // Walls and doors join the targets in the enemy's and the dog's sight masks, so a ray cast
    // with them can stop at a wall before reaching the trap or player behind it.
    // layerPlayerLoSEnemy holds the enemy alone.
    const int blocks = (1 << GameLayers::Wall) | (1 << GameLayers::Door);
    gm.layerEnemyLoSTrap = (1 << GameLayers::Objective) | blocks;
    gm.layerEnemyLoSPlayer = (1 << GameLayers::Player) | blocks;
    gm.layerDogLoSPlayer = gm.layerEnemyLoSPlayer;
    gm.layerPlayerLoSEnemy = 1 << GameLayers::Enemy;
    gm.layerEnemyViewCone = blocks;
    return gm;
}

// Out of sight until the script brings him out: hidden, not away, so nothing else changes.
PlayerController& HiddenPlayer() {
    GameObject& go = GameObject::Create("Player");
    go.SetLayer(GameLayers::Player);
    go.transform().SetPosition(EnemyDemo::kPlayerAt + glm::vec3(0.f, kBodyHeight, 0.f));
    auto& body = go.AddComponent<eng::Rigidbody>();
    // Kinematic and without gravity, the body is neither dropped nor pushed by physics and stays
    // where code puts it.
    body.isKinematic = true;
    body.useGravity = false;
    auto& box = go.AddComponent<eng::BoxCollider>();
    box.size = {0.5f, 1.8f, 0.5f};
    go.AddComponent<PlayerInventoryBehaviour>().SetupBehaviour(nullptr);
    auto& player = go.AddComponent<PlayerController>();
    player.col = eng::Ref<eng::Collider>(&box);
    player.IsHideInvis = true;
    return player;
}

// Copies the item's id when the task is made, so the id must be set beforehand, as Post does.
std::shared_ptr<EnemyTask> GoTo(Item& item) {
    auto task = std::make_shared<EnemyTask>(EnemyTaskType::EnemyGoTo, Task::TaskLoop::Loop, Task::TaskPriority::Normal,
                                            Speed::Walk);
    task->TargetObjective = eng::Ref<Item>(&item);
    task->itemID = item.itemID;
    return task;
}

// A bare Item without mesh or collider: only a place and an id, enough to be the second stop of
// the walk.
Item& Post() {
    GameObject& go = GameObject::Create("Post");
    go.transform().SetPosition(EnemyDemo::kPostAt);
    auto& post = go.AddComponent<Item>();
    post.itemID = ItemID::Giuong;
    return post;
}

}  // namespace

EnemyDemoDriver* EnemyDemo::Build(eng::App& app) {
    CameraAndLight();
    Room();
    GameObject::Create("ObjectPoolManager").AddComponent<ObjectPoolManager>();
    GameManager& gm = Manager();
    PrankObjective* chair = Target("GheTua", kTouchTrapAt);
    PrankObjective* tree = Target("CayThong", kSeenTrapAt);
    // A third target nobody sets up: with every target sprung the level would be won and stop him.
    PrankObjective* spare = Target("Tivi", kSpareTargetAt);
    GameObject* enemyObj = Place("Characters/Enemy", kEnemyStart);
    EnemyController* enemy = enemyObj ? enemyObj->GetComponent<EnemyController>() : nullptr;
    // One test for all four before anything uses them; Place has already logged a prefab that
    // failed to load.
    if (!chair || !tree || !spare || !enemy) return nullptr;
    if (!BakeNavMesh()) {
        eng::Log::Error("Enemy demo: the room did not bake into a navigation mesh");
        return nullptr;
    }
    // Only the chair is made Ready here. The tree keeps the state Reset left it in and goes to the
    // driver as seenTrap.
    chair->Setup();
    chair->SetState(PrankObjectiveState::Ready);
    PlayerController& player = HiddenPlayer();
    // Filled in before Init, so whatever the enemy's first task asks of the manager finds the
    // player and the targets already there.
    gm.eController = eng::Ref<EnemyController>(enemy);
    gm.pController = eng::Ref<PlayerController>(&player);
    gm.PrankObjects = {eng::Ref<PrankObjective>(chair), eng::Ref<PrankObjective>(tree), eng::Ref<PrankObjective>(spare)};
    // Both tasks loop, the chair first and the post second, so the walk goes on for as long as the
    // demo runs.
    enemy->Init({GoTo(*chair), GoTo(Post())}, false);
    auto& driver = GameObject::Create("EnemyDemoDriver").AddComponent<EnemyDemoDriver>();
    driver.touchTrap = eng::Ref<PrankObjective>(chair);
    driver.seenTrap = eng::Ref<PrankObjective>(tree);
    driver.player = eng::Ref<PlayerController>(&player);
    // Holds the app by reference, so the app must outlive the driver.
    driver.onFinished = [&app] { app.Quit(); };
    return &driver;
}

}  // namespace game
