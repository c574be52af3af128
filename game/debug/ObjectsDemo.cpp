/*
 * Builds a room from scaled cubes and fills it with prefab instances, then hands the moving ones
 * to a driver component. Place loads and instantiates a prefab, and Target builds on it to bring a
 * prank target into a chosen state. A missing prefab does not stop the building: the remaining
 * objects are still placed, and Build returns null at the end. The driver is created before the
 * objects because it receives references to two targets and to the door's joint.
 */
#include "game/debug/ObjectsDemo.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ObjectPoolManager.h"
#include "game/debug/ObjectsDemoDriver.h"
#include "game/level/Door.h"
#include "game/level/PrankObjective.h"

namespace game {
namespace {

using eng::GameObject;

constexpr glm::vec4 kWallColor{0.88f, 0.84f, 0.76f, 1.f};

// One cube serves as floor or wall: the size goes into the local scale, and the material is made
// anew for each slab, so slabs do not share a colour.
void Slab(const char* name, const glm::vec3& centre, const glm::vec3& size, const glm::vec4& color) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(centre);
    go.transform().SetLocalScale(size);
    go.AddComponent<eng::MeshFilter>().SetPrimitive(eng::PrimitiveType::Cube);
    go.AddComponent<eng::MeshRenderer>().SetSharedMaterial(std::make_shared<eng::Material>(eng::ShaderKind::Lit, color));
    go.AddComponent<eng::BoxCollider>();
}

void Room() {
    // Centred at y = -0.05 and 0.1 thick, the floor has its top at y = 0, the height at which the
    // objects are placed.
    Slab("Floor", {0.f, -0.05f, 0.f}, {9.f, 0.1f, 9.f}, ObjectsDemo::kFloorColor);
    // The inner face lies at 4.6 - 0.1 = 4.5, right at the edge of the 9 wide floor. The width of
    // 9.4 reaches the outer faces of the side walls at 4.7, which closes the corners. The side
    // towards the camera has no wall, so the view in stays open.
    Slab("BackWall", {0.f, 1.25f, 4.6f}, {9.4f, 2.5f, 0.2f}, kWallColor);
    Slab("WestWall", {-4.6f, 1.25f, 0.f}, {0.2f, 2.5f, 9.f}, kWallColor);
    Slab("EastWall", {4.6f, 1.25f, 0.f}, {0.2f, 2.5f, 9.f}, kWallColor);
}

void CameraAndLight() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(ObjectsDemo::kCameraPosition);
    // LookAt works from the current position, so the camera has to be moved first.
    cam.transform().LookAt(ObjectsDemo::kCameraTarget);
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.fieldOfView = ObjectsDemo::kFieldOfView;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({55.f, -25.f, 0.f});
    sun.AddComponent<eng::Light>();
    eng::Light::SetAmbientColor({0.4f, 0.4f, 0.45f});
}

// Returns null, after logging the name, when the prefab cannot be loaded; callers must check
// before using the result.
GameObject* Place(const std::string& prefab, const glm::vec3& at, float yaw = 0.f) {
    const GameObject* original = eng::Resources::Load(prefab);
    if (!original) {
        eng::Log::Error("Objects demo: prefab {} is missing", prefab);
        return nullptr;
    }
    return &eng::Instantiate(*original, at, eng::Transform::Euler({0.f, yaw, 0.f}));
}

// Each target is walked along the road play takes to its state, so its marker is as play leaves it.
PrankObjective* Target(const std::string& name, const glm::vec3& at, std::initializer_list<PrankObjectiveState> road) {
    GameObject* go = Place("Level/Targets/" + name, at);
    PrankObjective* target = go ? go->GetComponent<PrankObjective>() : nullptr;
    if (!target) return nullptr;
    // Reset comes before the road so that the states are applied from a known start. The last
    // state in the list is the one the target is left in: {Wait, Setup, Ready} ends at Ready.
    target->Reset();
    for (const PrankObjectiveState s : road) target->SetState(s);
    return target;
}

// What Targets hands back to Build: the two targets the driver replays, and whether all of them
// could be placed.
struct Row {
    PrankObjective* sprung = nullptr;
    PrankObjective* used = nullptr;
    bool complete = true;
};

Row Targets() {
    const float x = ObjectsDemo::kColumnX, back = ObjectsDemo::kBackRowZ, mid = ObjectsDemo::kMiddleRowZ;
    Row row;
    using S = PrankObjectiveState;
    // The &= does not short-circuit, so a failed target does not keep the next ones from being
    // placed, and one run logs each missing prefab.
    row.complete &= Target("GheTua", {-x, 0.f, back}, {S::Wait}) != nullptr;
    row.complete &= Target("Toillet", {0.f, 0.f, mid}, {S::Wait, S::Setup, S::Ready}) != nullptr;
    row.sprung = Target("BanhSinhNhat", {x, 0.f, back}, {S::Wait, S::Setup, S::Ready, S::DinhTrap});
    row.complete &= Target("GheSofa", {-x, 0.f, mid}, {S::Wait, S::Setup}) != nullptr;
    row.used = Target("TuLanh", {0.f, 0.f, back + 0.6f}, {S::Wait, S::Use});
    row.complete &= Target("Tivi", {x, 0.f, mid}, {S::None}) != nullptr;
    row.complete &= row.sprung && row.used;
    return row;
}

bool Others(ObjectsDemoDriver& driver) {
    const float x = ObjectsDemo::kColumnX, front = ObjectsDemo::kFrontRowZ;
    bool complete = Place("Level/Bundles/Bundle_TuSach", {-x - 0.2f, 0.f, front + 0.9f}) != nullptr;
    complete &= Place("Level/Bundles/Bundle_ThungRac_Toilet", {-x + 0.9f, 0.f, front - 0.6f}) != nullptr;
    complete &= Place("Level/Covers/Cover_TuQuanAo", {0.f, 0.f, front + 0.4f}) != nullptr;
    complete &= Place("Level/Covers/Cover_BuiCay1", {x - 0.1f, 0.f, front - 0.9f}) != nullptr;
    // With a column of 2.3 and a front row of -2.4 the door stands at x = 1.38, z = -1.1, turned
    // by a quarter.
    GameObject* door = Place("Level/Door", {x * 0.6f, 0.f, front + 1.3f}, 90.f);
    // A door object without a Door component leaves the driver's reference unset, which the driver
    // tolerates; the result turns false only when a prefab is missing.
    if (Door* d = door ? door->GetComponent<Door>() : nullptr) driver.door = d->joint;
    return complete && door;
}

}  // namespace

ObjectsDemoDriver* ObjectsDemo::Build(eng::App&) {
    CameraAndLight();
    Room();
    // Made before the targets, which change state as soon as they are placed, so the manager
    // already exists by then.
    GameObject::Create("ObjectPoolManager").AddComponent<ObjectPoolManager>();
    auto& driver = GameObject::Create("ObjectsDemoDriver").AddComponent<ObjectsDemoDriver>();
    const Row row = Targets();
    driver.sprung = eng::Ref<PrankObjective>(row.sprung);
    driver.used = eng::Ref<PrankObjective>(row.used);
    // Others stands on the left so that it runs even when a target is missing. Returning null does
    // not undo anything: what was built stays in the scene.
    if (!Others(driver) || !row.complete) return nullptr;
    return &driver;
}

}  // namespace game
