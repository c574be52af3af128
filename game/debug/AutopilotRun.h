#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/debug/AutopilotPlanner.h"

namespace game {

class Autopilot;

// A level played by the built-in player from the command line. It waits, on an object kept across
// loads, until the game scene has built its level (the game manager knows the player), then puts an
// Autopilot beside itself; when the game is over it takes the autopilot's finger off the stick and
// tells its owner once whether the level was won, so the run can stop there.
class AutopilotRun : public eng::Component {
public:
    using OverHandler = std::function<void(bool won)>;

    // Starts waiting for a level; `onOver` hears the outcome once.
    static AutopilotRun& Attach(OverHandler onOver);

    // The autopilot at work, or none before the level is built and after the game is over.
    [[nodiscard]] Autopilot* Pilot() const { return pilot.Get(); }

    void Update() override;

    OverHandler onOver;

private:
    void Finish(bool won);
    void LogChange();

    eng::Ref<Autopilot> pilot;
    bool finished = false;
    AutopilotPlanner::Intent lastIntent = AutopilotPlanner::Intent::Idle;
    glm::vec3 lastGoal{0.f};
};

}  // namespace game
