#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/characters/PetTask.h"
#include "game/enemies/StopOnLevelEnd.h"

namespace game {

class PetSkinPrefab;
class PlayerController;

// A security camera mounted in the house. It never moves: its head sweeps from side to side with a
// vision cone while it cycles the level's list of camera tasks (sweep, watch still, look away).
// When it sees a player who is not hiding it raises the alarm at most once every 2 s: the enemy
// runs to where the player stood (or, failing that, to the floor under the camera) and stands
// there angry. The player walking into the camera's trigger volume switches it off for the rest of
// the level. The level layout calls Init for each camera the level uses and switches the others off.
class EnemyCamera : public BaseBotAnimation {
public:
    static constexpr float kDetectCoolDown = 2.f;
    static constexpr float kAlarmStay = 5.f;

    // Sets the camera up for a level with the task types it cycles, in order (a type listed twice
    // runs twice). A camera without a model, or whose model has no record of a listed type, or with
    // no types at all, is reported by name and left off for the level.
    virtual void Init(const std::vector<PetTaskType>& tasks, bool _IsPreview);
    // Runs the camera's task machine (end of the warm-up); nothing when none is set.
    virtual void RunStateMachine();

    // The player, not hiding, while the current task lets the camera watch.
    [[nodiscard]] bool CanDetectCharacter(BaseAnimation* target) override;
    // The alarm.
    void DoDetectedTarget(BaseAnimation* target) override;

    // The head that sweeps: `cam`, else the model's head.
    [[nodiscard]] eng::Transform* Head() const;
    // Game time of the last alarm, empty before the first.
    [[nodiscard]] std::optional<float> LastDetectTime() const { return lastDetectTime; }

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnDisable() override;

    // Set once Init has switched the camera on for this level; cleared when it is disabled.
    bool IsInit = false;
    eng::Ref<eng::Transform> cam;
    eng::Ref<PetSkinPrefab> petSkin;
    // The camera's marker, put on the floor by Init: where the enemy runs when the player stands
    // where the navigation mesh does not reach.
    eng::Ref<eng::Transform> Tf;
    float rotateAngle = 90.f;
    float rotateSpeed = 5.f;

private:
    [[nodiscard]] bool TakeModel();
    void PutMarkerOnFloor();
    void LinkCone();
    [[nodiscard]] bool BuildTasks(const std::vector<PetTaskType>& types, BaseStateMachine::TaskList& out);
    [[nodiscard]] std::shared_ptr<PetTask> RecordOf(PetTaskType type) const;
    void LeaveOff(std::string_view why);
    void Alarm(PlayerController& player);

    StopOnLevelEnd stops;
    std::optional<float> lastDetectTime;
    float detectCoolDown = kDetectCoolDown;
};

}  // namespace game
