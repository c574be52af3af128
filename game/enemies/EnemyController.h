#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/characters/BaseStateMachine.h"
#include "game/enemies/EnemyTask.h"

namespace game {

class Item;
class SeekPlayerTask;

// The prank victim, one per level. His task machine walks the schedule the level hands to Init;
// every frame of play he looks for the player (never through walls, never a hiding one) and for
// ready Seen traps, and turns what he sees, the alarms of the dog and the cameras, and his anger
// into trigger tasks that push the schedule aside: catching the player, springing a trap, running
// to a place, and the rage search. Other parts read what he is doing (State) and why he is angry
// (currentAngry).
class EnemyController : public BaseBotAnimation {
public:
    // What the enemy is doing, coarsely; doors and hiding places read it.
    enum class EnemyState : int32_t { None = 0, DoingTask = 1, CatchedPlayer = 2, SeekPlayer = 3 };
    // The cause of his present anger.
    enum class AngryType : int32_t { None = 0, Dog = 1, Camera = 2, Rage = 3 };
    using TaskList = std::vector<std::shared_ptr<EnemyTask>>;

    static constexpr int kAlarmStayAnger = 30;
    static constexpr float kCatchStoppingDistance = 1.f;

    // The schedule the routine items carry, in item order, each task stamped with its item. An item
    // with no tasks is logged and adds nothing.
    [[nodiscard]] static TaskList ScheduleOf(const std::vector<Item*>& routineItems);

    // Called once by the level with the schedule; the machine is run later (end of the warm-up, or
    // at once for a preview).
    virtual void Init(const TaskList& enemyTasks, bool _IsPreview);
    // Runs the character's task machine; nothing when none is set.
    virtual void RunStateMachine();

    // Hand tasks to the machine while the level is being played; dropped otherwise.
    void AddTriggerTasks(const TaskList& tasks);
    void AddnormalTasks(const TaskList& tasks);
    // A one-shot task on `prank`; ends once the machine has taken it (or at once when not playing).
    [[nodiscard]] eng::Routine AddPrankTask(eng::Ref<PrankObjective> prank, EnemyTaskType taskType,
                                            Task::TaskPriority priority);
    // The rage search for `duration` seconds, over the level's search points. Starts at most one:
    // a search already running or queued is left alone.
    virtual void SeekPlayer(float duration);
    // An alarm: run to the first reachable destination, then stand angry for `stayDuration`.
    // Overridable so watchers can be tested against a recording enemy.
    virtual void RunToPostion(const std::vector<eng::Ref<eng::Transform>>& destinations, float stayDuration);
    void SetAngry(AngryType t) { currentAngry = t; }

    // Sets the destination and tells whether the mesh leads there; an unreachable one is logged
    // with `why` and the agent is left without a path.
    bool SetDestinationReachable(const glm::vec3& target, const std::string& why);

    [[nodiscard]] bool CanDetectCharacter(BaseAnimation* target) override;
    void DoDetectedTarget(BaseAnimation* target) override;
    [[nodiscard]] bool CanDetectPrank() override;
    void TriggerSeePrank(PrankObjective* prank) override;
    [[nodiscard]] bool IsReachDestination() override;
    [[nodiscard]] bool IsInit() const { return isInit; }
    [[nodiscard]] EnemyTask* CurrentTask() const;

    void Awake() override;
    void Update() override;

    EnemyState State = EnemyState::None;
    AngryType currentAngry = AngryType::None;
    // The level's rage search record, set by the level with the schedule.
    std::shared_ptr<SeekPlayerTask> seekPlayerTask;

private:
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsSeekPending() const;
    void OnTaskStart(const BaseStateMachine::TaskPtr& task);
    void PruneVisitsTo(const EnemyTask& started);
    void OnGameOver(bool win);
    void OnToggleAdsAndUI(bool activated);

    bool isInit = false;
};

}  // namespace game
