#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include "game/characters/AnimationClipName.h"
#include "game/core/EnumUtil.h"
#include "game/level/Item.h"
#include "game/level/ToolInfo.h"

namespace game {

class PlayerController;

// Where a prank target's trap stands; also the names of the states its own animators play.
enum class PrankObjectiveState : int32_t { None = 0, Wait = 1, Ready = 2, DinhTrap = 3, Setup = 4, Use = 5 };

constexpr std::array<EnumMember<PrankObjectiveState>, 6> EnumMembers(PrankObjectiveState) {
    using S = PrankObjectiveState;
    return {{{"None", S::None}, {"Wait", S::Wait}, {"Ready", S::Ready}, {"DinhTrap", S::DinhTrap},
             {"Setup", S::Setup}, {"Use", S::Use}}};
}

// How a ready trap springs: when the enemy sees it, or when he touches it.
enum class PrankTriggerType : int32_t { Seen = 0, Touch = 1 };

// The authored id of a prank target, checked at load against the targets' id table.
struct PrankTargetID {
    ItemID value = ItemID::None;
    [[nodiscard]] static bool InTable(ItemID id);
};

// A prank target of a level (a chair to glue, a toilet to rig, a cake to fill): the player sets its
// trap with the tools it requires, the enemy springs it by touch or by sight, and then repairs it.
// It owns the trap's state: assigning State plays the same-named state on the object's animators,
// shows the highlight marker while it waits, and reports a springing. The routines the player and
// the enemy run on it are here; scoring and victory are the game manager's, and the enemy's tasks
// decide when each routine runs.
//
// A target whose required tools are not all tools, or which has no trigger volume, is reported at
// creation and left out of play: Setup leaves it None.
class PrankObjective : public Item {
public:
    static constexpr int kDefaultPrankPoint = 20;
    static constexpr float kDefaultCameraShaderOffset = 1.5f;

    [[nodiscard]] PrankObjectiveState State() const { return state; }
    // Every assignment has its effects, also of the current value.
    void SetState(PrankObjectiveState value);
    [[nodiscard]] bool IsReady() const override { return state == PrankObjectiveState::Ready; }
    [[nodiscard]] bool CanSetup() const { return state == PrankObjectiveState::Wait; }
    // Set up with the tool a rewarded video gives: such a trap never counts toward the win.
    [[nodiscard]] bool IsCurrencyTrap() const;
    [[nodiscard]] bool HasAfterTriggerTask() const { return !afterTriggerTasks.empty(); }
    [[nodiscard]] bool HasAfterSetupTask() const { return !afterSetupTasks.empty(); }
    [[nodiscard]] bool IsInPlay() const { return inPlay; }
    [[nodiscard]] float TimeReady() const { return timeReady; }

    // Level layout.
    void Reset() override;
    void Setup() override;

    // The player's set-up, run on the player's component.
    [[nodiscard]] virtual eng::Routine RoutinePlayerSetup(eng::Ref<PlayerController> player);
    void RotatePlayer(PlayerController& player) const;

    // The enemy's routines, run inside his tasks.
    [[nodiscard]] eng::Routine PlayEnemyUseAnim(eng::Ref<EnemyController> enemy) override;
    [[nodiscard]] virtual eng::Routine PlayEnemyTriggerAnim(eng::Ref<EnemyController> enemy);
    [[nodiscard]] virtual eng::Routine PlayEnemySeeTriggerAnim(eng::Ref<EnemyController> enemy);
    [[nodiscard]] virtual eng::Routine RoutineEnemyAfterTrigger(eng::Ref<EnemyController> enemy);
    [[nodiscard]] virtual eng::Routine RoutineEnemyAfterSetup(eng::Ref<EnemyController> enemy);
    [[nodiscard]] virtual eng::Routine PlayEnemyFixAnim(eng::Ref<EnemyController> enemy);
    void DoneEnemyUse();
    void DoneEnemyTrigger();
    // Applies the repaired look when a springing ended before the fix could play.
    void DoneFix(EnemyController& enemy);

    // Presentation.
    void PlayAnimTrapEnemy(PrankObjectiveState s);
    void PlayAnimTrapPlayer(PrankObjectiveState s);
    void PlayAnimCamera(const std::string& stateName);
    void StopAnimCamera();

    void Awake() override;

    eng::Ref<eng::Animator> anim_AnimatedTriggerCamera;
    eng::Ref<eng::Transform> tr_AnimatedTriggerCamera;
    bool customShaderValue = false;
    float cameraShaderOffset = kDefaultCameraShaderOffset;
    std::vector<std::shared_ptr<EnemyTask>> afterTriggerTasks;
    std::vector<std::shared_ptr<EnemyTask>> afterSetupTasks;
    std::vector<ToolInfo> toolsRequired;
    int PrankPoint = kDefaultPrankPoint;
    // The volume the enemy's line of sight must meet for a Seen trap to count as seen.
    eng::Ref<eng::Collider> triggerCollider;
    PrankTriggerType TriggerType = PrankTriggerType::Seen;
    AnimHighEnum AnimSetupStyle = AnimHighEnum::High;
    // A trap or use that covers the enemy's eyes (a cake in the face): he sees nothing meanwhile.
    bool IsCloseEyesWhenTrigger = false;
    bool IsCloseEyesWhenUsing = false;
    // The id as authored; creation copies it into itemID.
    PrankTargetID authoredID;

private:
    void RotateEnemy(EnemyController& enemy) const;
    [[nodiscard]] AnimationInfo* GetAnimPlayerSetup();
    [[nodiscard]] eng::Routine QueueTasks(std::vector<std::shared_ptr<EnemyTask>> tasks, eng::Ref<EnemyController> enemy);
    void EnterState(PrankObjectiveState value);
    void FinishPlayerSetup(PlayerController& player, const glm::vec3& from);
    void CheckAuthoring();
    void SetupAnimators();
    void OnPlayerHasBeenCaught(EnemyController* enemy, PlayerController* player);

    PrankObjectiveState state = PrankObjectiveState::None;
    float timeReady = 0.f;
    bool inPlay = true;
    bool listensForCapture = false;
};

}  // namespace game

namespace eng {
template <>
struct FieldCodec<game::PrankTargetID> {
    static void Copy(game::PrankTargetID& d, const game::PrankTargetID& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, game::PrankTargetID& out, const LoadContext&, std::string& error);
    static nlohmann::json Dump(const game::PrankTargetID& v, const DumpContext&) {
        return static_cast<long long>(v.value);
    }
};
}  // namespace eng
