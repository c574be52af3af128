/*
 * Restarts the two target animations and reverses the door's spring target once per replay period;
 * the first round comes on the first update because nextReplay starts at 0.
 */
#include "game/debug/ObjectsDemoDriver.h"

#include "engine/core/Time.h"

namespace game {

void ObjectsDemoDriver::Update() {
    if (eng::Time::time() < nextReplay) return;
    nextReplay = eng::Time::time() + kReplayPeriod;
    if (PrankObjective* p = sprung.Get()) p->SetState(PrankObjectiveState::DinhTrap);
    if (PrankObjective* p = used.Get()) p->SetState(PrankObjectiveState::Use);
    if (eng::HingeJoint* j = door.Get()) {
        j->useSpring = true;
        // Even counts give +70 and odd ones -70, so the spring pulls to alternate sides.
        j->spring.targetPosition = (swings++ % 2 == 0) ? kDoorSwing : -kDoorSwing;
    }
}

}  // namespace game
