#include "game/debug/Autopilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "game/play/GameManager.h"

namespace game {
namespace {

// Where the stick's area sits on screen, and how many pixels its knob travels.
struct StickOnScreen {
    glm::vec2 centre{0.f};
    float reach = 0.f;
};

[[nodiscard]] std::optional<StickOnScreen> FindStick() {
    const eng::Joystick* stick = eng::FindObjectOfType<eng::Joystick>();
    const eng::RectTransform* area = stick ? stick->GetComponent<eng::RectTransform>() : nullptr;
    const eng::Canvas* canvas = stick ? stick->GetComponentInParent<eng::Canvas>() : nullptr;
    const eng::RectTransform* ring = stick ? stick->background.Get() : nullptr;
    if (!area || !canvas || !ring) return std::nullopt;
    const auto corners = area->GetCanvasCorners();
    const float scale = canvas->scaleFactor();
    const float reach = 0.5f * std::min(ring->sizeDelta.x, ring->sizeDelta.y) * stick->handleRange * scale;
    return StickOnScreen{(corners[0] + corners[2]) * 0.5f * scale, reach};
}

}  // namespace

AutopilotPlanner Autopilot::MakePlanner() {
    auto route = [](const glm::vec3& from, const glm::vec3& to) {
        const eng::NavMeshPath path = eng::NavMesh::CalculatePath(from, to);
        return std::vector<glm::vec3>(path.corners.begin(), path.corners.end());
    };
    auto clear = [](const glm::vec3& from, const glm::vec3& to) {
        const GameManager* gm = GameManager::Instance();
        const glm::vec3 aim = to + glm::vec3(0.f, 1.f, 0.f);
        const glm::vec3 along = aim - from;
        // Stop short of the spot itself: whoever stands there is not a wall.
        const float distance = glm::length(along) - 0.6f;
        if (!gm || distance <= 0.f) return true;
        eng::RaycastHit hit;
        return !eng::Physics::Raycast(from, glm::normalize(along), hit, distance,
                                      eng::LayerMask(static_cast<uint32_t>(gm->layerEnemyLoSPlayer)), false);
    };
    return AutopilotPlanner(route, clear);
}

void Autopilot::Update() {
    eyes.Look(view, eng::Time::deltaTime());
    const AutopilotPlanner::Decision previous = decision;
    decision = planner.DecideAfter(view, previous, eng::Time::time() - runningSince);
    if (AutopilotPlanner::IsRunning(decision.intent) && !AutopilotPlanner::IsRunning(previous.intent))
        runningSince = eng::Time::time();
    if (decision.joystick == glm::vec2(0.f)) return Lift();
    Steer(decision.joystick);
}

void Autopilot::OnDisable() { Lift(); }

void Autopilot::Steer(glm::vec2 stick) {
    const std::optional<StickOnScreen> screen = FindStick();
    if (!screen) return;
    // A touch and its first drag in one frame would arrive as a touch where the drag ends: the
    // finger goes down one frame and moves from the next, as a thumb does.
    if (!fingerDown) {
        fingerDown = true;
        fingerAt = screen->centre;
        eng::Input::SimulateTouch(kFinger, eng::Input::TouchAction::Down, fingerAt);
        return;
    }
    eng::Input::SimulateTouch(kFinger, eng::Input::TouchAction::Move, fingerAt + stick * screen->reach);
}

void Autopilot::Lift() {
    if (!fingerDown) return;
    fingerDown = false;
    eng::Input::SimulateTouch(kFinger, eng::Input::TouchAction::Up, fingerAt);
}

}  // namespace game
