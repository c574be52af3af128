#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/debug/AutopilotEyes.h"
#include "game/debug/AutopilotPlanner.h"

namespace eng {
class Joystick;
}

namespace game {

// The built-in player. Every frame it looks at the level (AutopilotEyes), decides (AutopilotPlanner)
// and moves a simulated finger on the on-screen joystick: down inside the stick's area, dragged
// towards the chosen direction, lifted to stop. The touches go through the engine's input like a
// real finger's, one frame later, so the autopilot can do nothing a person could not.
class Autopilot : public eng::Component {
public:
    static constexpr int kFinger = 7;

    [[nodiscard]] const AutopilotPlanner::Decision& LastDecision() const { return decision; }

    void Update() override;
    void OnDisable() override;

    // Routes over the nav mesh and sight lines against the walls, as the player sees the house.
    [[nodiscard]] static AutopilotPlanner MakePlanner();

private:
    void Steer(glm::vec2 stick);
    void Lift();

    AutopilotEyes eyes;
    AutopilotPlanner planner = MakePlanner();
    AutopilotView view;
    AutopilotPlanner::Decision decision;
    glm::vec2 fingerAt{0.f};
    bool fingerDown = false;
    float runningSince = 0.f;
};

}  // namespace game
