#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"
#include "game/play/Orient.h"

namespace game {

class EnemyController;
class Item;
class LevelPrefab;
class PlayerController;
class PrankObjective;

// The camera of a level, in the game scene. The camera hangs from two pivots: one is moved
// (gameplayCameraPivotPos), the other turned (gameplayCameraPivotRot). Each frame the manager sets
// the pivots' goals from the followed transform plus an offset, keeps the goal inside the level's
// box while it is not zoomed, and eases both pivots toward their goals in scaled time (a paused game
// freezes the camera). It has two states:
//  - far: following the player from above, clamped to the box, field of view 35, default rotation;
//    the full-map view is this state with nothing followed and the pivot sent to the map position;
//  - zoomed: following a target (the enemy, the player, an item, a trap's cut-scene camera)
//    unclamped, possibly copying its rotation, the field of view left as it was.
// Hub events switch between them (see SetupManager). It also feeds the wall material the globals
// "EnableFade" and "EnemyToCamera", so walls between the camera and the enemy turn see-through
// while a trap camera shows him.
//
// The level layout hands it the level's data once per build through SetupManager, and the clamp
// box again on every orientation change through SetupBoundCamera.
class CameraManager : public Singleton<CameraManager> {
public:
    using PlayerTransformGetter = std::function<eng::Transform*()>;
    using EnemyTargetGetter = std::function<glm::vec3()>;

    static constexpr float kFarFieldOfView = 35.f;
    static constexpr float kCutSceneFieldOfView = 50.f;
    static constexpr float kDefaultShaderOffset = 1.5f;
    static constexpr glm::vec4 kDefaultMapBackground{1.f, 0.8f, 0.4f, 1.f};

    // Once per level build, in play: the portrait clamp box (x and z only), the full-map pivot
    // position, how to read the player's transform and the enemy's target position on demand, and
    // the background colour the camera takes when the map is announced as loaded (the pivots then
    // jump onto their goals). Switches the gameplay and overlay cameras on, starts following the
    // player at the far offset of the current orientation and listens to the hub for the rest of
    // the scene (a second call does not listen twice). The pivots get their first goals at once.
    void SetupManager(const glm::vec3& bottomLeft, const glm::vec3& topRight, const glm::vec3& fullMap,
                      PlayerTransformGetter getPTransform, EnemyTargetGetter getEnemyTargetPos,
                      const glm::vec4& mapBackground = kDefaultMapBackground);
    // Replaces the clamp box (the layout calls it with the landscape or portrait box on rotation).
    void SetupBoundCamera(const glm::vec3& bottomLeft, const glm::vec3& topRight);

    // Enters (zm) or leaves the zoomed state; does nothing when the state would not change unless
    // `force`, nor without a gameplay camera. copyRot makes the camera take the followed transform's
    // rotation while zoomed; when leaving with copyRot the camera jumps back at once instead of
    // easing (the end of a trap's cut-scene). Leaving follows the player at the far offset, sets the
    // field of view to 35 and switches the wall fade off. Raises OnCameraSetZoom(zm) when it acts.
    virtual void SetZoom(bool zm, bool copyRot, bool force);
    // Follows `tr` at the close offset and zooms in. The new target and offset hold even when the
    // camera was already zoomed (then no second zoom event is raised).
    virtual void ZoomInATarget(eng::Transform* tr);
    // Follows `tr` at the far offset, as a zoomed state (the HUD's enemy and tool icons).
    void FollowTarget(eng::Transform* tr);
    // Jumps onto an authored camera pose: follows `tr` with no offset, copying its rotation.
    void SetCameraCopyTransform(eng::Transform* tr);

    [[nodiscard]] eng::Camera* GetGameplayCamera() const { return gameplayCamera.Get(); }
    // True while zoomed in on a target; the joystick feeds no movement then.
    [[nodiscard]] bool zooming() const { return _zooming; }
    // The offsets in force for the current orientation.
    [[nodiscard]] const glm::vec3& GetTargetFollowOffset() const { return currentTargetFollowOffset; }
    [[nodiscard]] const glm::vec3& GetTargetZoomInOffset() const { return currentTargetZoomInOffset; }
    // The goals the pivots ease toward.
    [[nodiscard]] const glm::vec3& NextPosition() const { return nextPos; }
    [[nodiscard]] const glm::quat& NextRotation() const { return nextRot; }
    [[nodiscard]] float ShaderOffset() const { return shaderOffset; }

    // Hub reactions, public so that the layout and tests can drive them directly.
    void OnDeviceOrientChange(Orient orient);
    void OnViewFullMap(bool on);
    void OnEnemySurprise(EnemyController* enemy, PrankObjective* target);
    void OnGameOver(bool win);
    void OnMapLoaded(LevelPrefab* level);

    // Creation: registers the single instance, takes the camera's rotation as the default one and
    // switches the wall fade off.
    void Awake() override;
    // After the characters have moved this frame: follow, ease, feed the wall fade.
    void LateUpdate() override;

    eng::Ref<eng::Camera> gameplayCamera;
    eng::Ref<eng::Transform> gameplayCameraPivotPos;
    eng::Ref<eng::Transform> gameplayCameraPivotRot;
    // Draws the in-level overlay (the joystick and markers project through it).
    eng::Ref<eng::Camera> uiOverlayCameraObject;
    glm::vec3 targetFollowOffset{0.f, 17.f, -12.f};
    glm::vec3 targetZoomInOffset{0.f, 10.f, -8.f};
    glm::vec3 targetFollowOffsetLandscape{0.f, 17.f, -12.f};
    glm::vec3 targetZoomInOffsetLandscape{0.f, 10.f, -8.f};
    // What the camera follows; none keeps the pivot on its current goal.
    eng::Ref<eng::Transform> currentFollowTransform;
    glm::vec3 currentTargetOffset{0.f, 17.f, -12.f};
    glm::vec3 btmLeft{0.f};
    glm::vec3 topRight{0.f};
    glm::vec3 fullMapPosition{0.f};
    float camPosDampen = 5.f;
    float camRotDampen = 5.f;

private:
    void SetupGameCamera(const glm::vec3& fullMap);
    void Subscribe();
    void Unsubscribe();
    // Follows `tr` at `offset` (both hold even if the zoom that follows does nothing).
    void Follow(eng::Transform* tr, const glm::vec3& offset);
    // Sets the pivots' goals from the followed transform.
    void FollowStep();
    void EasePivots(float dt);
    void SnapPivots();
    void FeedShader() const;
    void ZoomInOnCharacter(eng::Component* character);
    void PlayCutSceneCamera(PrankObjective& target);
    [[nodiscard]] eng::Transform* PlayerTransform() const;

    void ZoomOut();
    void ZoomOutOnEnemy(EnemyController* enemy);
    void ZoomOutOnFix(EnemyController* enemy, Item* item);
    void ZoomOnEnemy(EnemyController* enemy, PlayerController* player);
    void ZoomOnPlayer(EnemyController* enemy, PlayerController* player);

    glm::vec3 currentTargetFollowOffset{0.f, 17.f, -12.f};
    glm::vec3 currentTargetZoomInOffset{0.f, 10.f, -8.f};
    glm::vec3 nextPos{0.f};
    glm::quat nextRot{1.f, 0.f, 0.f, 0.f};
    glm::quat CamOriginRot{1.f, 0.f, 0.f, 0.f};
    EnemyTargetGetter GetEnemyTargetPos = [] { return glm::vec3(0.f); };
    PlayerTransformGetter GetPlayerTransform = []() -> eng::Transform* { return nullptr; };
    glm::vec4 mapBackground = kDefaultMapBackground;
    float shaderOffset = kDefaultShaderOffset;
    bool _zooming = false;
    bool isFollowRotation = false;
};

}  // namespace game
