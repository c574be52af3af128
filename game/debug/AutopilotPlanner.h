#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/debug/AutopilotView.h"

namespace game {

// The autopilot's mind: from what it sees (AutopilotView) to one joystick value, as a careful
// player would decide it. It fetches the tools a waiting target needs from the nearest bundle that
// has them, walks into the target to set it, keeps out of every watcher's cone (with a margin,
// and never through walls it can see), waits where the next stretch of its route would be seen,
// and flees, preferring a hiding place, when a watcher comes close or is about to see it.
// Routes and sight lines come from the caller (the nav mesh and the house's walls in play, straight
// lines in tests), so the planner itself holds no scene state and is the same every run.
class AutopilotPlanner {
public:
    using RouteFn = std::function<std::vector<glm::vec3>(const glm::vec3& from, const glm::vec3& to)>;
    using ClearFn = std::function<bool(const glm::vec3& from, const glm::vec3& to)>;

    enum class Intent { Idle, FetchTools, SetTrap, WaitForGap, Flee, Hide, Done };
    struct Decision {
        Intent intent = Intent::Idle;
        glm::vec2 joystick{0.f};
        glm::vec3 goal{0.f};
    };

    // How wide a berth the watchers get beyond their own cones.
    float rangeMargin = 1.5f;
    float angleMarginDegrees = 15.f;
    // Inside this distance of a watcher the planner flees whatever the cone says.
    float closeDistance = 2.5f;
    // How long a run away is carried through, seconds.
    float fleeHoldSeconds = 1.5f;
    // No trap is set this close to a watcher: the set-up keeps the player standing there.
    float busyDistance = 3.5f;
    // How far ahead a walking watcher's way is foreseen, seconds.
    float predictSeconds = 1.f;
    // A hidden player stays in while a watcher is this close, whatever he does.
    float hiddenStayDistance = 4.5f;
    // How far along the route the planner checks before it commits to a step.
    float lookAhead = 6.f;
    // How far along the route a head on the wall is foreseen: it never comes closer, so what it
    // will sweep farther on can as well be waited out there, at the edge of its reach.
    float mountedLookAhead = 2.5f;
    // How far ahead a watcher's walk is carried on along a route, seconds.
    float predictLimitSeconds = 2.5f;
    // A corner closer than this counts as reached.
    float arriveDistance = 0.35f;
    // How fast the player walks, to tell when he will be where along his route.
    float walkSpeed = 3.f;
    // How long he stands still picking tools or setting a trap: the spot must stay unseen so long.
    float busySeconds = 3.f;

    AutopilotPlanner(RouteFn route, ClearFn clear) : routeFn(std::move(route)), clearFn(std::move(clear)) {}

    [[nodiscard]] Decision Decide(const AutopilotView& view) const;
    // Decide, remembering the last decision: a run away that began `heldFor` seconds ago goes on to
    // its goal for fleeHoldSeconds before the planner turns to its errands again.
    [[nodiscard]] Decision DecideAfter(const AutopilotView& view, const Decision& previous, float heldFor) const;

    // Whether `point` lies in `w`'s cone grown by the margins, with a clear line from it, `ahead`
    // seconds from now (a sweeping head is followed through its sweep). A watcher showing no fan
    // sees nothing.
    [[nodiscard]] bool Watched(const AutopilotView::Watcher& w, const glm::vec3& point, float ahead = 0.f) const;
    [[nodiscard]] bool WatchedByAny(const AutopilotView& view, const glm::vec3& point, float ahead = 0.f) const;
    // Where a watcher will look `ahead` seconds from now (XZ, unit length): a sweeping head eases on
    // towards the end it turns to, as it is seen to ease, then back towards the other end; any
    // other watcher keeps its facing.
    [[nodiscard]] static glm::vec3 FacingAt(const AutopilotView::Watcher& w, float ahead);
    // The joystick value (length 1, or 0) that walks the player along world direction `dir` (XZ)
    // when movement is forward * y + right * x of the camera's flattened axes.
    [[nodiscard]] static glm::vec2 JoystickFor(const glm::vec3& dir, const glm::vec3& forward, const glm::vec3& right);
    [[nodiscard]] static const char* Name(Intent intent);
    // Away from the watchers or into hiding: what a run away carries through.
    [[nodiscard]] static bool IsRunning(Intent intent) { return intent == Intent::Flee || intent == Intent::Hide; }

private:
    [[nodiscard]] AutopilotView::Watcher Ahead(const AutopilotView::Watcher& w) const;
    // Where `w` will be and look after `seconds` of walking on as he walks now.
    [[nodiscard]] static AutopilotView::Watcher At(const AutopilotView::Watcher& w, float seconds);
    [[nodiscard]] std::optional<Decision> Threatened(const AutopilotView& view) const;
    [[nodiscard]] bool StayHidden(const AutopilotView& view) const;
    [[nodiscard]] bool Busy(const AutopilotView& view, const glm::vec3& target) const;
    [[nodiscard]] std::optional<Decision> LurkNear(const AutopilotView& view) const;
    // How far a walk from `from` to `to` is (along the route, when the planner has routes).
    [[nodiscard]] float WalkLength(const glm::vec3& from, const glm::vec3& to) const;
    [[nodiscard]] std::optional<Decision> NextErrand(const AutopilotView& view) const;
    [[nodiscard]] Decision WalkTowards(const AutopilotView& view, Intent intent, const glm::vec3& goal) const;
    [[nodiscard]] Decision Flee(const AutopilotView& view) const;
    // The stick towards the first corner of `route` not yet reached (the goal once all are).
    [[nodiscard]] glm::vec2 Towards(const AutopilotView& view, const std::vector<glm::vec3>& route,
                                    const glm::vec3& goal) const;
    [[nodiscard]] float Exposure(const AutopilotView& view, const glm::vec3& point) const;
    // Whether the first stretch of `route` stays out of sight; `mountedToo` false looks at walkers only.
    [[nodiscard]] bool RouteSafe(const AutopilotView& view, const std::vector<glm::vec3>& route,
                                 bool mountedToo = true) const;
    // Whether a mounted head sees the player now or is about to.
    [[nodiscard]] bool InASweep(const AutopilotView& view) const;
    [[nodiscard]] bool Approaches(const AutopilotView& view, const std::vector<glm::vec3>& route) const;
    [[nodiscard]] bool StaysUnseen(const AutopilotView& view, const glm::vec3& spot, float from, float to) const;
    [[nodiscard]] static std::vector<ToolInfo> Missing(const AutopilotView& view, const AutopilotView::Target& t);

    RouteFn routeFn;
    ClearFn clearFn;
};

}  // namespace game
