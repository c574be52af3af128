#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "game/characters/BaseAnimation.h"
#include "game/characters/BaseStateMachine.h"

namespace game {

class AIConeDetection;
class FootStepPathRenderer;
class PrankObjective;

// Base of every task-driven character (enemy, dog, security cameras, pets, the second mode's
// characters): runs the task machine, walks the navigation mesh at one of three speeds, shows the
// vision cone and a footprint trail to where it is going, and makes the two sight tests watchers
// use each frame, for a character and for ready prank targets. What a sighting does is up to the
// subclass.
class BaseBotAnimation : public BaseAnimation {
public:
    static constexpr float kDefaultViewRange = 5.f;
    static constexpr float kMaxViewRange = 10.f;

    // Sight distance in metres; never stored above 10. Setting it also lengthens the cone.
    [[nodiscard]] float MaxViewRange() const { return maxViewRange; }
    void SetMaxViewRange(float range);

    // Subclasses call it first in their own set-up.
    virtual void Init();
    // Halts routines, action animation, tasks and movement.
    virtual void Stop();
    void SetConeVisualActive(bool isActive);

    [[nodiscard]] float GetSpeed(Speed speed) const;
    void SetSpeed(Speed speed);
    void SetSpeed(float speed);
    virtual void SetDestination(const glm::vec3& target);
    // Arrived when the path left and the horizontal distance to the target are both within the
    // agent's stopping distance; the agent is switched off then.
    [[nodiscard]] virtual bool IsReachDestination();

    // The character sight test, run every frame by the watcher with what blocks its sight.
    void DoUpdateCharacterDetection(BaseAnimation* target, eng::LayerMask layerMask);
    [[nodiscard]] virtual bool CanDetectCharacter(BaseAnimation* target);
    virtual void DoDetectedTarget(BaseAnimation* target);
    // The prank-target sight test, over the game manager's prank targets.
    virtual void DoUpdateSeePrankDetection();
    [[nodiscard]] virtual bool CanDetectPrank();
    virtual void TriggerSeePrank(PrankObjective* prank);

    [[nodiscard]] FootStepPathRenderer* FootStep() const { return footStep.Get(); }
    [[nodiscard]] glm::vec3 TargetPos() const { return targetPos; }

    eng::Ref<BaseStateMachine> stateMachine;
    eng::Ref<eng::NavMeshAgent> Agent;
    eng::Ref<eng::Transform> tr_Eye;
    eng::Ref<AIConeDetection> coneVisual;
    bool disableFootstep = false;
    float angleOfView = 120.f;
    float walkSpeed = 1.3f;
    float runSpeed = 2.f;
    float fastRunSpeed = 4.f;

private:
    // Whether the line from the eye towards `point`, maxViewRange long, first meets `wanted` and
    // the point lies within half the angle of view.
    [[nodiscard]] bool SeesAlongLine(const glm::vec3& point, const eng::Collider* wanted, eng::LayerMask mask) const;
    void CreateFootStep();

    float maxViewRange = kDefaultViewRange;
    eng::Ref<FootStepPathRenderer> footStep;
    glm::vec3 targetPos{0.f};
    bool warnedUnseeable = false;
};

}  // namespace game
