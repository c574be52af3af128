#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/HingeJoint.h"
#include "game/level/PrankObjective.h"

namespace game {

// Keeps the objects demo moving: the sprung target springs again and the used one is used again
// every few seconds, and the door's spring swings its leaf from side to side.
class ObjectsDemoDriver : public eng::Component {
public:
    static constexpr float kReplayPeriod = 2.5f;
    static constexpr float kDoorSwing = 70.f;

    void Update() override;

    eng::Ref<PrankObjective> sprung;
    eng::Ref<PrankObjective> used;
    eng::Ref<eng::HingeJoint> door;

private:
    float nextReplay = 0.f;
    int swings = 0;
};

}  // namespace game
