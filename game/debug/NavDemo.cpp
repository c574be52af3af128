/*
 * Builds the navigation demo out of scaled primitives and wires up the driver that runs it. Room
 * and Furniture place solid boxes on two layers, and BakeNavMesh then gathers their colliders by
 * layer, so both have to run before it. The agent, the watcher and the path line are made only
 * once the bake has succeeded. The driver receives references to all three and the list of stops.
 */
#include "game/debug/NavDemo.h"

#include <memory>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSourceCollector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/debug/NavDemoDriver.h"
#include "game/enemies/AIConeDetection.h"

namespace game {
namespace {

using eng::GameObject;
using eng::PrimitiveType;

constexpr glm::vec4 kFloorColor{0.75f, 0.7f, 0.6f, 1.f};
constexpr glm::vec4 kWallColor{0.86f, 0.82f, 0.74f, 1.f};
constexpr glm::vec4 kWoodColor{0.55f, 0.38f, 0.24f, 1.f};
constexpr glm::vec4 kFabricColor{0.3f, 0.42f, 0.65f, 1.f};

// Makes a drawn object without a collider. The agent and the watcher come straight from here, so
// neither enters the bake nor blocks the rays of the vision cone. Each call creates its own
// material, so recolouring one object leaves the others alone.
GameObject& Visual(PrimitiveType type, const char* name, const glm::vec3& at, const glm::vec3& scale,
                   const glm::vec4& color, eng::ShaderKind shader = eng::ShaderKind::Lit) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    go.transform().SetLocalScale(scale);
    go.AddComponent<eng::MeshFilter>().SetPrimitive(type);
    go.AddComponent<eng::MeshRenderer>().SetSharedMaterial(std::make_shared<eng::Material>(shader, color));
    return go;
}

// A unit cube scaled to `size`: drawn, solid, and part of the bake on `layer`.
GameObject& Solid(const char* name, const glm::vec3& centre, const glm::vec3& size, const glm::vec4& color, int layer) {
    GameObject& go = Visual(PrimitiveType::Cube, name, centre, size, color);
    go.SetLayer(layer);
    go.AddComponent<eng::BoxCollider>();
    return go;
}

void Room() {
    const int obstacle = NavDemo::kObstacleLayer;
    // The floor is 0.1 thick and centred at y = -0.05, which puts its top at y = 0, the plane that
    // clicks are intersected with. The outer walls are 0.2 thick and centred 0.1 beyond its edges,
    // so their inner faces meet the floor at x = -6 and 6 and at z = -4.5 and 4.5.
    Solid("Floor", {0.f, -0.05f, 0.f}, {12.f, 0.1f, 9.f}, kFloorColor, NavDemo::kFloorLayer);
    Solid("NorthWall", {0.f, 1.25f, 4.6f}, {12.4f, 2.5f, 0.2f}, kWallColor, obstacle);
    Solid("SouthWall", {0.f, 0.3f, -4.6f}, {12.4f, 0.6f, 0.2f}, kWallColor, obstacle);
    Solid("WestWall", {-6.1f, 1.25f, 0.f}, {0.2f, 2.5f, 9.f}, kWallColor, obstacle);
    Solid("EastWall", {6.1f, 1.25f, 0.f}, {0.2f, 2.5f, 9.f}, kWallColor, obstacle);
    // The west wall's inner face is at x = -6, so the length is 2.5 + 6 = 8.5 and the centre lies
    // at 2.5 - 4.25 = -1.75. That leaves a gap of 3.5 up to the east wall for the agent to pass
    // through.
    const float wallLength = NavDemo::kWallEndX + 6.f;
    Solid("MiddleWall", {NavDemo::kWallEndX - wallLength * 0.5f, 1.25f, NavDemo::kWallZ}, {wallLength, 2.5f, 0.2f},
          kWallColor, obstacle);
}

// Each piece has its centre at half its height, so it stands on the floor; a new piece needs the
// same, as the shelves do with 1.8 high and centred at 0.9.
void Furniture() {
    const int obstacle = NavDemo::kObstacleLayer;
    Solid("Table", {3.5f, 0.4f, -2.5f}, {1.6f, 0.8f, 1.f}, kWoodColor, obstacle);
    Solid("Sofa", {-1.5f, 0.4f, -3.7f}, {2.2f, 0.8f, 0.9f}, kFabricColor, obstacle);
    Solid("Armchair", {0.f, 0.4f, -1.5f}, {0.9f, 0.8f, 0.9f}, kFabricColor, obstacle);
    Solid("Shelves", {-2.f, 0.9f, 4.2f}, {2.f, 1.8f, 0.4f}, kWoodColor, obstacle);
    Solid("Bed", {4.2f, 0.3f, 3.f}, {1.6f, 0.6f, 2.1f}, kFabricColor, obstacle);
    Solid("Crate", {-4.5f, 0.3f, 2.f}, {0.6f, 0.6f, 0.6f}, kWoodColor, obstacle);
}

// Gives false when the builder returns no data or the world does not accept it.
bool BakeNavMesh() {
    auto sources = eng::NavMeshSourceCollector::FromColliders(eng::LayerMask::Of({NavDemo::kFloorLayer}),
                                                              eng::NavMesh::WalkableArea);
    const auto obstacles = eng::NavMeshSourceCollector::FromColliders(eng::LayerMask::Of({NavDemo::kObstacleLayer}),
                                                                      eng::NavMesh::NotWalkableArea);
    // Floor and obstacles go into one bake, so that the obstacles can take their share out of the
    // walkable floor.
    sources.insert(sources.end(), obstacles.begin(), obstacles.end());
    eng::NavMeshBuildSettings settings;
    // Radius and height repeat the values set in Agent; change them together, or paths will be
    // planned for a body of another size. At a cell size of 0.1 the radius covers three cells.
    settings.agentRadius = 0.3f;
    settings.agentHeight = 1.8f;
    settings.cellSize = 0.1f;
    const auto data = eng::NavMeshBuilder::Build(settings, sources, "nav demo room");
    if (!data) return false;
    // The old meshes go only after the new bake has succeeded, so a failed bake leaves them in
    // place.
    eng::NavMesh::RemoveAllNavMeshData();
    return eng::NavMesh::AddNavMeshData(data).valid();
}

eng::NavMeshAgent& Agent() {
    GameObject& body = Visual(PrimitiveType::Capsule, "Agent", NavDemo::kAgentStart + glm::vec3(0.f, 0.9f, 0.f),
                              {0.6f, 0.9f, 0.6f}, {0.95f, 0.55f, 0.2f, 1.f});
    auto& agent = body.AddComponent<eng::NavMeshAgent>();
    agent.radius = 0.3f;
    agent.height = 1.8f;
    // The body is created 0.9 above the start point, and the offset has the same value, half the
    // agent's height of 1.8, so the agent's own position lies on the floor while the capsule's
    // centre is above it.
    agent.baseOffset = 0.9f;
    agent.speed = 2.5f;
    agent.angularSpeed = 360.f;
    agent.stoppingDistance = 0.1f;
    return agent;
}

eng::Transform& Watcher() {
    GameObject& post = Visual(PrimitiveType::Cylinder, "Watcher", {-5.5f, 0.4f, -4.f}, {0.3f, 0.4f, 0.3f},
                              {0.2f, 0.2f, 0.25f, 1.f});
    // The cone works out its ray angles and sector count once, in its set-up, so these values have
    // to be in place before its first frame.
    auto& cone = post.AddComponent<AIConeDetection>();
    cone.m_fConeLenght = 9.f;
    // This is the angle to either side: the fan opens 50 degrees left and 50 degrees right, 100 in
    // all.
    cone.m_fAngleOfView = 50.f;
    cone.m_bHasStartDistance = false;
    cone.m_vStartDistanceCone = 0.f;
    cone.m_iConeVisibilityPrecision = 40;
    // The rays are cast against the layers in this mask, so walls and furniture are what cuts the
    // fan short.
    cone.m_MaskLayerToIgnore = eng::LayerMask::Of({NavDemo::kObstacleLayer});
    auto material = std::make_shared<eng::Material>(eng::ShaderKind::Unlit, glm::vec4(1.f, 0.9f, 0.2f, 0.45f));
    material->SetTransparent(true);
    cone.m_matVisibilityCone = material;
    return post.transform();
}

void CameraAndLight() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    // Steep enough to see over the middle wall, far enough for the room to fit a portrait screen.
    cam.transform().SetPosition({0.f, 23.5f, -7.8f});
    cam.transform().LookAt({0.f, 0.f, 0.2f});
    cam.AddComponent<eng::Camera>().fieldOfView = 50.f;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50.f, -30.f, 0.f});
    sun.AddComponent<eng::Light>();
    eng::Light::SetAmbientColor({0.35f, 0.35f, 0.4f});
}

}  // namespace

// When the bake fails, the camera, the light and the room stay in the scene; only the agent, the
// watcher, the path line and the driver are not created.
NavDemoDriver* NavDemo::Build(eng::App&) {
    CameraAndLight();
    Room();
    Furniture();
    if (!BakeNavMesh()) {
        eng::Log::Error("Nav demo: the room could not be baked into a nav mesh");
        return nullptr;
    }
    // The driver's Start heads for the first stop, so its agent and script must be filled in
    // before it runs.
    auto& driver = GameObject::Create("NavDemoDriver").AddComponent<NavDemoDriver>();
    driver.agent = &Agent();
    driver.watcher = &Watcher();
    auto& line = GameObject::Create("AgentPath").AddComponent<eng::LineRenderer>();
    line.startWidth = line.endWidth = 0.12f;
    line.startColor = glm::vec4(0.2f, 0.9f, 0.4f, 0.9f);
    line.endColor = glm::vec4(0.2f, 0.9f, 0.4f, 0.4f);
    driver.pathLine = &line;
    // Round the middle wall and between the furniture, then back.
    driver.script = {{-4.f, 0.f, 2.5f}, {4.5f, 0.f, -1.f}, {1.f, 0.f, 3.f}, kAgentStart};
    eng::Log::Info("Nav demo: click the floor to send the agent there");
    return &driver;
}

}  // namespace game
