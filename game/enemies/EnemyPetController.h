#pragma once
#include <optional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/characters/PetTask.h"
#include "game/enemies/StopOnLevelEnd.h"

namespace game {

class PetSkinPrefab;

// The guard dog: an AI character on the enemy's side that walks, runs, sleeps and idles through
// the level's schedule of its own task records, and watches for the player with its cone. On
// seeing a player who is not hiding (at most once every 2 s) it barks, when its bark has cooled
// down: the enemy is sent running to where the player stood and a hiding place the player has
// just slipped into is thrown open; then the dog sniffs. From its second bark on it runs the
// player down and holds him still for a while instead of sniffing, when that has cooled down.
// The player's cat beats it, and it runs off crying along its walk path. The level layout calls
// Init when the level has a dog.
class EnemyPetController : public BaseBotAnimation {
public:
    static constexpr float kDetectCoolDown = 2.f;
    static constexpr float kAlarmStay = 5.f;
    static constexpr float kBlockBarkDuration = 2.f;
    // How far from an authored path point the navigation mesh may be before the point counts as
    // off it.
    static constexpr float kPathOnMeshTolerance = 0.5f;

    // Sets the dog up for a level: `clipNames` names, in order, the dog's records that make up its
    // schedule; walking records follow `walkPath` and running records `runPath`. A schedule naming a
    // clip the dog has no record of, or a path that a scheduled record follows with fewer than two
    // points or with a point off the navigation mesh, is reported by name and leaves the dog off
    // for the level.
    // The character base set-up alone (skin, agent, cone, trail), without a schedule.
    using BaseBotAnimation::Init;
    void Init(const std::vector<AnimationClipName>& clipNames, const std::vector<eng::Ref<eng::Transform>>& walkPath,
              const std::vector<eng::Ref<eng::Transform>>& runPath, bool _IsPreview);
    // Runs the dog's task machine (end of the warm-up); nothing when none is set.
    virtual void RunStateMachine();

    // The player, not hiding, while the current task lets the dog watch.
    [[nodiscard]] bool CanDetectCharacter(BaseAnimation* target) override;
    // The bark.
    void DoDetectedTarget(BaseAnimation* target) override;
    // Also lets go of a player the dog holds.
    void Stop() override;

    [[nodiscard]] bool IsInitialised() const { return IsInit; }
    [[nodiscard]] int DetectCount() const { return detectCount; }
    // The points of the walk path given to Init: where the dog runs off to when the cat beats it.
    [[nodiscard]] const std::vector<glm::vec3>& WalkPoints() const { return walkPoints; }
    // The dog's own record playing `clip`, or none.
    [[nodiscard]] std::shared_ptr<PetTask> GetTask(AnimationClipName clip) const;

    void Update() override;
    void OnDisable() override;

private:
    [[nodiscard]] PetSkinPrefab* Model() const;
    [[nodiscard]] bool BuildSchedule(const std::vector<AnimationClipName>& clipNames, BaseStateMachine::TaskList& out);
    [[nodiscard]] bool CheckPath(const char* which, const std::vector<glm::vec3>& points);
    [[nodiscard]] bool PathsUsable(const BaseStateMachine::TaskList& schedule);
    void GivePaths(const std::vector<glm::vec3>& walk, const std::vector<glm::vec3>& run);
    void LeaveOff(std::string_view why);
    void Bark();
    void BarkAndHold();
    void AddTrigger(const std::shared_ptr<PetTask>& task);
    void AddNormal(const std::shared_ptr<PetTask>& task);

    bool IsInit = false;
    int detectCount = 0;
    StopOnLevelEnd stops;
    std::optional<float> lastDetectTime;
    float detectCoolDown = kDetectCoolDown;
    std::shared_ptr<PetTask> suaTask;
    std::shared_ptr<PetTask> canPlayerTask;
    std::vector<glm::vec3> walkPoints;
    std::vector<glm::vec3> runPoints;
};

}  // namespace game
