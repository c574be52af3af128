/*
 * Steers the level camera by separating goals from movement: hub events and public calls choose
 * what is followed, at which offset and whether the view is zoomed, and LateUpdate turns that into
 * goals, eases the pivots toward them and feeds the wall shader. Zoom reactions go through Follow
 * and SetZoom, which share the followed transform, the offset and the zoom flag. SetupManager has
 * to run before the hub can drive the camera, because it supplies the clamp box, the player getter
 * and the subscriptions. SnapPivots replaces easing with a jump and needs fresh goals first.
 */
#include "game/play/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/render/WallFade.h"
#include "game/enemies/EnemyController.h"
#include "game/level/PrankObjective.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

// Spherical interpolation of two points taken as vectors from the world origin: the direction
// turns by the fraction t of the angle between them and the length moves linearly. t is clamped to
// 0..1, so a long frame lands exactly on the goal instead of overshooting it.
glm::vec3 SlerpPoint(const glm::vec3& from, const glm::vec3& to, float t) {
    if (t <= 0.f) return from;
    if (t >= 1.f) return to;
    const float lenFrom = glm::length(from);
    const float lenTo = glm::length(to);
    // A point at the origin has no direction to turn, and dividing by its length would fail, so
    // such a pair is mixed linearly.
    if (lenFrom < 1e-6f || lenTo < 1e-6f) return from + (to - from) * t;
    const glm::vec3 a = from / lenFrom;
    const glm::vec3 b = to / lenTo;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
    // Nearly parallel vectors give a cross product too short to normalize, while a straight mix is
    // practically the same.
    if (angle < 1e-5f) return from + (to - from) * t;
    // Opposite directions have no plane of their own: turn about any axis across them.
    glm::vec3 axis = glm::cross(a, b);
    // The helper axis is x unless a itself lies close to x, so the second cross product cannot
    // vanish.
    if (glm::length(axis) < 1e-6f) axis = glm::cross(a, std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    // From (2, 0, 0) to (0, 0, 4) with t 0.5, the direction turns 45 degrees and the length
    // becomes 3, giving about (2.12, 0, 2.12).
    const glm::vec3 dir = glm::angleAxis(angle * t, glm::normalize(axis)) * a;
    return dir * (lenFrom + (lenTo - lenFrom) * t);
}

glm::quat SlerpRotation(const glm::quat& from, const glm::quat& to, float t) {
    if (t <= 0.f) return from;
    if (t >= 1.f) return to;
    return glm::normalize(glm::slerp(from, to, t));
}

}  // namespace

void CameraManager::Awake() {
    Singleton::Awake();
    // This has to be read before anything turns the camera: it is the rotation that zooming out
    // restores.
    if (const eng::Camera* cam = gameplayCamera.Get()) CamOriginRot = cam->transform().rotation();
    nextRot = CamOriginRot;
    // Until a level is set up the camera stays where the scene put it.
    if (const eng::Transform* pivot = gameplayCameraPivotPos.Get()) nextPos = pivot->position();
    eng::Shader::SetGlobalInt("EnableFade", 0);
}

void CameraManager::SetupManager(const glm::vec3& bottomLeft, const glm::vec3& upperRight, const glm::vec3& fullMap,
                                 PlayerTransformGetter getPTransform, EnemyTargetGetter getEnemyTargetPos,
                                 const glm::vec4& background) {
    // An empty getter keeps the current one, so the calls made through it later stay valid;
    // calling an empty std::function throws.
    if (getPTransform) GetPlayerTransform = std::move(getPTransform);
    if (getEnemyTargetPos) GetEnemyTargetPos = std::move(getEnemyTargetPos);
    mapBackground = background;
    if (eng::Camera* cam = gameplayCamera.Get()) cam->gameObject().SetActive(true);
    if (eng::Camera* overlay = uiOverlayCameraObject.Get()) overlay->gameObject().SetActive(true);
    // The box comes first, then the follow target and offset, because FollowStep clamps its goal
    // with all of them.
    SetupBoundCamera(bottomLeft, upperRight);
    SetupGameCamera(fullMap);
    FollowStep();
}

void CameraManager::SetupBoundCamera(const glm::vec3& bottomLeft, const glm::vec3& upperRight) {
    btmLeft = bottomLeft;
    topRight = upperRight;
}

void CameraManager::SetupGameCamera(const glm::vec3& fullMap) {
    // The orientation's offsets are chosen before Follow, which takes currentTargetFollowOffset as
    // its argument.
    OnDeviceOrientChange(GameEventsSystem::currentOrient);
    Follow(GetPlayerTransform(), currentTargetFollowOffset);
    fullMapPosition = fullMap;
    // The flags are reset directly rather than through SetZoom, so a rebuild raises no zoom event.
    _zooming = false;
    isFollowRotation = false;
    Subscribe();
}

// A rebuilt level calls the set-up again; dropping the old listeners first keeps each reaction
// single.
void CameraManager::Subscribe() {
    Unsubscribe();
    GameEventsSystem::OnGameOver.AddListener(this, &CameraManager::OnGameOver);
    GameEventsSystem::OnEnemyStartFix.AddListener(this, &CameraManager::ZoomOutOnFix);
    GameEventsSystem::OnPlayerHasBeenCaught.AddListener(this, &CameraManager::ZoomOnEnemy);
    GameEventsSystem::OnPlayerBeFear.AddListener(this, &CameraManager::ZoomOnPlayer);
    GameEventsSystem::OnEnemyRunToPlayer.AddListener(this, &CameraManager::ZoomOnEnemy);
    GameEventsSystem::OnEnemySurprise.AddListener(this, &CameraManager::OnEnemySurprise);
    GameEventsSystem::OnSkipAnim.AddListener(this, &CameraManager::ZoomOut);
    GameEventsSystem::OnDeviceOrientChange.AddListener(this, &CameraManager::OnDeviceOrientChange);
    GameEventsSystem::OnMapLoaded.AddListener(this, &CameraManager::OnMapLoaded);
    GameEventsSystem::OnEnemyStartSeek.AddListener(this, &CameraManager::ZoomOutOnEnemy);
    GameEventsSystem::OnViewFullMap.AddListener(this, &CameraManager::OnViewFullMap);
}

void CameraManager::Unsubscribe() {
    GameEventsSystem::OnGameOver.RemoveListener(this, &CameraManager::OnGameOver);
    GameEventsSystem::OnEnemyStartFix.RemoveListener(this, &CameraManager::ZoomOutOnFix);
    GameEventsSystem::OnPlayerHasBeenCaught.RemoveListener(this, &CameraManager::ZoomOnEnemy);
    GameEventsSystem::OnPlayerBeFear.RemoveListener(this, &CameraManager::ZoomOnPlayer);
    GameEventsSystem::OnEnemyRunToPlayer.RemoveListener(this, &CameraManager::ZoomOnEnemy);
    GameEventsSystem::OnEnemySurprise.RemoveListener(this, &CameraManager::OnEnemySurprise);
    GameEventsSystem::OnSkipAnim.RemoveListener(this, &CameraManager::ZoomOut);
    GameEventsSystem::OnDeviceOrientChange.RemoveListener(this, &CameraManager::OnDeviceOrientChange);
    GameEventsSystem::OnMapLoaded.RemoveListener(this, &CameraManager::OnMapLoaded);
    GameEventsSystem::OnEnemyStartSeek.RemoveListener(this, &CameraManager::ZoomOutOnEnemy);
    GameEventsSystem::OnViewFullMap.RemoveListener(this, &CameraManager::OnViewFullMap);
}

void CameraManager::SetZoom(bool zm, bool copyRot, bool force) {
    eng::Camera* cam = gameplayCamera.Get();
    if (!cam || (!force && zm == _zooming)) return;
    isFollowRotation = copyRot;
    _zooming = zm;
    if (!zm) {
        cam->fieldOfView = kFarFieldOfView;
        Follow(PlayerTransform(), currentTargetFollowOffset);
        // Set here because FollowStep leaves nextRot alone in the far state when copyRot was true.
        nextRot = CamOriginRot;
        eng::Shader::SetGlobalInt("EnableFade", 0);
        if (copyRot) {
            // The goal still belongs to the old target, so it is recomputed before the pivots jump
            // to it.
            FollowStep();
            SnapPivots();
        }
    }
    // Raised last, so listeners that ask the manager find the new state already in place.
    GameEventsSystem::OnCameraSetZoom.Invoke(zm);
}

void CameraManager::ZoomInATarget(eng::Transform* tr) {
    Follow(tr, currentTargetZoomInOffset);
    SetZoom(true, false, false);
}

void CameraManager::FollowTarget(eng::Transform* tr) {
    Follow(tr, currentTargetFollowOffset);
    SetZoom(true, false, false);
}

void CameraManager::SetCameraCopyTransform(eng::Transform* tr) {
    Follow(tr, glm::vec3(0.f));
    SetZoom(true, true, false);
    FollowStep();
    if (tr) nextRot = tr->rotation();
    SnapPivots();
}

void CameraManager::Follow(eng::Transform* tr, const glm::vec3& offset) {
    currentFollowTransform = eng::Ref<eng::Transform>(tr);
    currentTargetOffset = offset;
}

void CameraManager::LateUpdate() {
    FollowStep();
    EasePivots(eng::Time::deltaTime());
    FeedShader();
}

// Computes goals without moving a pivot. With nothing followed both goals stay, which is how the
// full-map view holds. Outside zoom, a goal x of 8 in a box from -5 to 5 becomes 5; if the box's
// corners are reversed, the upper bound is raised to the lower one, since std::clamp needs ordered
// bounds.
void CameraManager::FollowStep() {
    const eng::Transform* followed = currentFollowTransform.Get();
    if (!followed) return;
    const glm::vec3 goal = followed->position() + currentTargetOffset;
    if (!isFollowRotation) nextRot = CamOriginRot;
    if (_zooming) {
        nextPos = goal;
        if (isFollowRotation) nextRot = followed->rotation();
        return;
    }
    // Only the ground plane is kept inside the house; the height is the offset's.
    nextPos = glm::vec3(std::clamp(goal.x, btmLeft.x, std::max(btmLeft.x, topRight.x)), goal.y,
                        std::clamp(goal.z, btmLeft.z, std::max(btmLeft.z, topRight.z)));
}

// The step covers a share of the remaining way, so the pivots slow down as they near the goal.
// With a dampen of 5, a frame of 0.02 s covers a tenth and one of 0.2 s or longer lands on it.
void CameraManager::EasePivots(float dt) {
    if (eng::Transform* pivot = gameplayCameraPivotPos.Get())
        pivot->SetPosition(SlerpPoint(pivot->position(), nextPos, dt * camPosDampen));
    if (eng::Transform* pivot = gameplayCameraPivotRot.Get())
        pivot->SetRotation(SlerpRotation(pivot->rotation(), nextRot, dt * camRotDampen));
}

void CameraManager::SnapPivots() {
    if (eng::Transform* pivot = gameplayCameraPivotPos.Get()) pivot->SetPosition(nextPos);
    if (eng::Transform* pivot = gameplayCameraPivotRot.Get()) pivot->SetRotation(nextRot);
}

// The wall material compares each wall's depth along the view with the enemy's, so the walls in
// front of him can fade while a trap camera looks at him through them.
void CameraManager::FeedShader() const {
    const eng::Camera* cam = gameplayCamera.Get();
    if (!cam) return;
    const eng::Transform& t = cam->transform();
    // Computed whether or not the fade is on, from the enemy position the getter gives this frame.
    const float depth = eng::WallFade::EnemyToCamera(t.position(), t.forward(), GetEnemyTargetPos(), shaderOffset);
    eng::Shader::SetGlobalFloat("EnemyToCamera", depth);
}

void CameraManager::OnDeviceOrientChange(Orient orient) {
    if (orient == Orient::Portrait) {
        currentTargetFollowOffset = targetFollowOffset;
        currentTargetZoomInOffset = targetZoomInOffset;
    } else if (orient == Orient::Landscape) {
        currentTargetFollowOffset = targetFollowOffsetLandscape;
        currentTargetZoomInOffset = targetZoomInOffsetLandscape;
    }
    currentTargetOffset = currentTargetFollowOffset;
}

void CameraManager::OnViewFullMap(bool on) {
    if (!on) {
        // The full-map view does not set the zoom flag, so without force SetZoom would see no
        // change and the camera would stay with nothing to follow.
        SetZoom(false, false, true);
        return;
    }
    // Clearing the target keeps FollowStep from overwriting the map goal; EasePivots then carries
    // the camera there.
    currentFollowTransform = nullptr;
    nextPos = fullMapPosition;
}

void CameraManager::OnEnemySurprise(EnemyController* enemy, PrankObjective* target) {
    if (!target || target->IsCurrencyTrap()) return;
    if (target->tr_AnimatedTriggerCamera) {
        PlayCutSceneCamera(*target);
        return;
    }
    ZoomInOnCharacter(enemy);
}

void CameraManager::PlayCutSceneCamera(PrankObjective& target) {
    eng::Shader::SetGlobalInt("EnableFade", 1);
    // A target without its own value resets the offset to the default, so the previous trap's
    // offset does not linger.
    shaderOffset = target.customShaderValue ? target.cameraShaderOffset : kDefaultShaderOffset;
    target.SetDisableCulling(true);
    SetCameraCopyTransform(target.tr_AnimatedTriggerCamera.Get());
    // Entering zoom leaves the field of view alone, so it is widened here; SetZoom restores 35 on
    // leaving.
    if (eng::Camera* cam = gameplayCamera.Get()) cam->fieldOfView = kCutSceneFieldOfView;
}

void CameraManager::OnGameOver(bool win) {
    if (!win) return;
    eng::Log::Error("win! zoom in player");
    if (eng::Transform* player = GetPlayerTransform()) ZoomInATarget(player);
}

// The level is built: its first frame shows the player, rather than the rig easing over from
// wherever the scene put it (inside the floor, for the game scene).
void CameraManager::OnMapLoaded(LevelPrefab* /*level*/) {
    if (eng::Camera* cam = gameplayCamera.Get()) cam->backgroundColor = mapBackground;
    SnapPivots();
}

// A character that is gone (or never given) leaves the camera where it is rather than following
// nothing.
void CameraManager::ZoomInOnCharacter(eng::Component* character) {
    if (character) ZoomInATarget(&character->transform());
}

eng::Transform* CameraManager::PlayerTransform() const {
    const GameManager* gm = GameManager::Instance();
    // The live controller is preferred; the getter from set-up serves when there is no manager or
    // no player in it.
    if (const PlayerController* player = gm ? gm->pController.Get() : nullptr) return &player->transform();
    return GetPlayerTransform();
}

// Unforced, so a hub event arriving while the camera is already far changes nothing and raises no
// event.
void CameraManager::ZoomOut() { SetZoom(false, false, false); }
void CameraManager::ZoomOutOnEnemy(EnemyController* /*enemy*/) { ZoomOut(); }
void CameraManager::ZoomOutOnFix(EnemyController* /*enemy*/, Item* /*item*/) { ZoomOut(); }
void CameraManager::ZoomOnEnemy(EnemyController* enemy, PlayerController* /*player*/) { ZoomInOnCharacter(enemy); }
void CameraManager::ZoomOnPlayer(EnemyController* /*enemy*/, PlayerController* player) { ZoomInOnCharacter(player); }

}  // namespace game
