#pragma once
#include <glm/glm.hpp>

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/characters/BaseAnimation.h"
#include "game/level/ToolInfo.h"

namespace game {

class CoverObject;
class EnemyController;
class PlayerInventoryBehaviour;
class PlayerMovementBehaviour;
class PrankObjective;
class PrankToolBundle;

// The player character, steered by the joystick through PlayerInput. Each frame his raw input is
// eased into a smoothed input that the mover walks along (relative to the camera) and that drives
// the walk/run blend; he stands still at once while picking or setting a trap up, while the dog
// holds him (CanMove) and for good once caught. Walking into a bundle picks its tools, walking
// into a waiting prank target with its tools sets the trap up (the tools are taken when the set-up
// finishes), a hiding place hides him. The in-level boosters speed him up, quicken his hands or
// fade him out for 30 s. Everything he does is announced on the hub.
class PlayerController : public BaseAnimation {
public:
    static constexpr float kFastHandMultiplier = 0.3333f;
    static constexpr float kFastHandClipSpeed = 3.f;
    static constexpr float kInvisibleFade = 3.f;
    static constexpr float kInvisibleSeconds = 30.f;
    static constexpr float kGameOverFade = 0.5f;
    static constexpr const char* kInvisibleProperty = "_Invisible";
    static constexpr const char* kSetupClipSpeed = "SetupClipSpeed";

    // Readies a played level's player: skin, mover, bare hands, hub reactions. With tools not
    // picked by walking, every bundle of the level (the layout's list) is picked at once.
    void Init(std::span<const eng::Ref<PrankToolBundle>> levelBundles = {});
    // Wears the skin being earned once its progress reaches 80, otherwise the skin in use.
    void LoadSkin() override;
    // Reloads skinID as it is (debug options).
    void ForceLoadSkin();
    void IsKinematic(bool kinematic) override;
    // The set-up sound, and the base duration scaled by the fast-hand booster.
    float AnimStartSetup(AnimationInfo* info) override;

    // The tools he holds (the component beside him; none before it is added).
    [[nodiscard]] PlayerInventoryBehaviour* Inventory();
    // Marks the bundle picked, puts its tools in the inventory and plays the pick.
    void PickBundle(PrankToolBundle* toolBundle);
    // Starts setting up currentTriggerObj when it waits and the inventory holds its tools;
    // otherwise reports the failure.
    void OnInputUseTool();
    // The enemy starts using `o`: a set-up in progress on it is abandoned, tools kept, no score.
    void OnEnemyStartUse(EnemyController* e, PrankObjective* o);
    // Hides or shows the model; while hidden the watchers cannot see him.
    void SetHideCover(bool isHideCover, CoverObject* coverObject);
    // Fades the skin to invisible (or back) over `duration`; nothing when already so.
    void TransitInvisible(bool isInvis, float duration);

    // The joystick's reading as (x, 0, y); PlayerInput sets it every frame.
    void SetRawInputMovement(const glm::vec3& input) { rawInputMovement = input; }
    [[nodiscard]] glm::vec3 RawInputMovement() const { return rawInputMovement; }
    [[nodiscard]] glm::vec3 SmoothInputMovement() const { return smoothInputMovement; }
    // Zero while CanMove is off; a change reaches the mover and the walk blend, and the body is
    // kinematic exactly while the value is zero (a standing player is not pushed about).
    void SetSmoothInputMovement(glm::vec3 value);

    [[nodiscard]] bool IsHiding() const { return IsHideInvis || IsHideCover; }
    [[nodiscard]] CoverObject* CurCoverObject() const { return curCoverObject.Get(); }
    [[nodiscard]] bool IsUsing() const { return isUsing; }
    [[nodiscard]] bool IsPicking() const { return isPicking; }
    [[nodiscard]] bool IsCaught() const { return isCaught; }
    [[nodiscard]] float SetupTrapMultiplier() const { return setupTrapMultiplier; }

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void OnDestroy() override;

    eng::Ref<PlayerMovementBehaviour> playerMovementBehaviour;
    eng::Ref<PlayerInventoryBehaviour> playerInventoryBehaviour;
    float movementSmoothingSpeed = 1.f;
    bool IsHideInvis = false;
    bool CanMove = true;
    // The clip record of the set-up in progress; it belongs to the prank target being set.
    AnimationInfo* currentAnimInfo = nullptr;
    eng::Ref<PrankObjective> currentTriggerObj;

private:
    eng::Routine SetupWrapper(eng::Ref<PrankObjective> obj);
    eng::Routine PickRoutine(eng::Ref<PrankToolBundle> bundle);
    static eng::Routine EndInvisible(eng::Ref<PlayerController> player);
    void EnterToolVolume(eng::GameObject& go);
    void EnterObjectiveVolume(eng::GameObject& go);
    void ExitToolVolume(eng::GameObject& go);
    void ExitObjectiveVolume(eng::GameObject& go);
    void Subscribe();
    void CollectMaterials();
    [[nodiscard]] PlayerMovementBehaviour* Mover();

    void OnPlayerHasBeenCaught(EnemyController* enemy, PlayerController* player);
    void OnPlayerBeFear(EnemyController* enemy, PlayerController* player);
    void OnGameOver(bool win);
    void OnSkipAnim() {}
    void OnPlayerActiveBooster(PlayerController* player, ItemID item);
    void ActivateFastMove();
    void ActivateFastHand();
    void ActivateInvisible();

    bool IsHideCover = false;
    bool isUsing = false;
    bool isPicking = false;
    bool isCaught = false;
    bool isDoneSetup = false;
    bool subscribed = false;
    float setupTrapMultiplier = 1.f;
    glm::vec3 rawInputMovement{0.f};
    glm::vec3 smoothInputMovement{0.f};
    eng::Ref<CoverObject> curCoverObject;
    eng::Ref<PrankToolBundle> currentTriggerTool;
    // The skin's renderers, whose own material instances fade for the invisibility booster.
    std::vector<eng::Ref<eng::MeshRenderer>> materialInstances;
    std::vector<ToolInfo> currentTools;
    eng::RoutineHandle setupPlayerRoutine;
    eng::RoutineHandle setupTrapRoutine;
    eng::RoutineHandle invisibleRoutine;
};

}  // namespace game
