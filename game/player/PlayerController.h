#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/characters/BaseAnimation.h"
#include "game/level/ToolInfo.h"

namespace game {

class CoverObject;
class EnemyController;
class PlayerInventoryBehaviour;
class PrankObjective;
class PrankToolBundle;

// The player character: a BaseAnimation with its skin and canned starts. So far what the level
// objects need of him: walking into a bundle picks its tools, walking into a waiting prank target
// with its tools sets the trap up (the tools are taken when the set-up finishes), and a hiding
// place hides him. Movement, boosters and capture come with the player himself.
class PlayerController : public BaseAnimation {
public:
    // Marks the bundle picked, puts its tools in the inventory and plays the pick.
    void PickBundle(PrankToolBundle* toolBundle);
    // Readies the player for a level (the level layout's Init). Not yet written: accepted and
    // ignored until the player's own start-up exists.
    virtual void Init();
    // Starts setting up currentTriggerObj when it waits and the inventory holds its tools;
    // otherwise reports the failure.
    void OnInputUseTool();
    // The enemy starts using `o`: a set-up in progress on it is abandoned, tools kept, no score.
    void OnEnemyStartUse(EnemyController* e, PrankObjective* o);
    // Hides or shows the model; while hidden the watchers cannot see him.
    void SetHideCover(bool isHideCover, CoverObject* coverObject);
    [[nodiscard]] bool IsHiding() const { return IsHideInvis || IsHideCover; }
    [[nodiscard]] CoverObject* CurCoverObject() const { return curCoverObject.Get(); }
    [[nodiscard]] bool IsUsing() const { return isUsing; }

    void OnTriggerEnter(eng::Collider& other) override;

    eng::Ref<PlayerInventoryBehaviour> playerInventoryBehaviour;
    // The clip record of the set-up in progress; it belongs to the prank target being set.
    AnimationInfo* currentAnimInfo = nullptr;
    eng::Ref<PrankObjective> currentTriggerObj;
    bool IsHideInvis = false;

private:
    eng::Routine SetupWrapper(eng::Ref<PrankObjective> obj);
    eng::Routine PickRoutine(eng::Ref<PrankToolBundle> bundle);
    void EnterToolVolume(eng::GameObject& go);
    void EnterObjectiveVolume(eng::GameObject& go);
    [[nodiscard]] PlayerInventoryBehaviour* Inventory();

    bool IsHideCover = false;
    bool isUsing = false;
    bool isPicking = false;
    eng::Ref<CoverObject> curCoverObject;
    std::vector<ToolInfo> currentTools;
    eng::RoutineHandle setupPlayerRoutine;
    eng::RoutineHandle setupTrapRoutine;
};

}  // namespace game
