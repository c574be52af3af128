#include "game/debug/AutopilotPlanner.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

using Watcher = AutopilotView::Watcher;

[[nodiscard]] glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.f, v.z}; }
[[nodiscard]] float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(Flat(a - b)); }

[[nodiscard]] float RouteLength(const glm::vec3& from, const std::vector<glm::vec3>& route) {
    float length = 0.f;
    glm::vec3 at = from;
    for (const glm::vec3& p : route) {
        length += FlatDistance(at, p);
        at = p;
    }
    return length;
}

// A point of the route and how far along the route it lies.
struct Sample {
    glm::vec3 point;
    float walked;
};

// Points every half metre along the route, up to `limit` metres from its start.
[[nodiscard]] std::vector<Sample> Samples(const glm::vec3& from, const std::vector<glm::vec3>& route, float limit) {
    std::vector<Sample> out;
    glm::vec3 at = from;
    float walked = 0.f;
    for (const glm::vec3& p : route) {
        const float leg = FlatDistance(at, p);
        for (float d = 0.5f; d <= leg && walked + d <= limit; d += 0.5f)
            out.push_back({at + (p - at) * (d / leg), walked + d});
        walked += leg;
        at = p;
        if (walked >= limit) break;
    }
    if (walked < limit && !route.empty()) out.push_back({route.back(), walked});
    return out;
}

[[nodiscard]] float YawOf(const glm::vec3& v) { return glm::degrees(std::atan2(v.x, v.z)); }
[[nodiscard]] glm::vec3 AlongYaw(float degrees) {
    return {std::sin(glm::radians(degrees)), 0.f, std::cos(glm::radians(degrees))};
}

// A head turning slower than this (degrees per second) is taken to hold still.
constexpr float kStillRate = 2.f;
// Within this many degrees of an end the head has arrived and turns back.
constexpr float kArrived = 0.5f;
// A head seen turning this fast while at the end it turns to is still widening its sweep.
constexpr float kPushingRate = 10.f;

[[nodiscard]] int HeldOf(const AutopilotView& view, ItemID id) {
    const auto it = view.held.find(id);
    return it == view.held.end() ? 0 : it->second;
}

[[nodiscard]] bool Offers(const AutopilotView::Bundle& b, const std::vector<ToolInfo>& missing) {
    for (const ToolInfo& m : missing)
        for (const ToolInfo& t : b.tools)
            if (t.itemID == m.itemID && t.count > 0) return true;
    return false;
}

}  // namespace

const char* AutopilotPlanner::Name(Intent intent) {
    switch (intent) {
        case Intent::Idle: return "idle";
        case Intent::FetchTools: return "fetch-tools";
        case Intent::SetTrap: return "set-trap";
        case Intent::WaitForGap: return "wait";
        case Intent::Flee: return "flee";
        case Intent::Hide: return "hide";
        case Intent::Done: return "done";
    }
    return "?";
}

glm::vec2 AutopilotPlanner::JoystickFor(const glm::vec3& dir, const glm::vec3& forward, const glm::vec3& right) {
    // Solve dir = forward * y + right * x on the ground plane.
    const float det = right.x * forward.z - forward.x * right.z;
    if (std::abs(det) < 1e-6f) return glm::vec2(0.f);
    const glm::vec2 stick{(dir.x * forward.z - forward.x * dir.z) / det, (right.x * dir.z - dir.x * right.z) / det};
    const float length = glm::length(stick);
    return length < 1e-6f ? glm::vec2(0.f) : stick / length;
}

// The head eases towards the end it turns to (it covers the same share of what is left every
// moment, the share told by how fast it turns now), turns back on arrival, and so on.
glm::vec3 AutopilotPlanner::FacingAt(const Watcher& w, float ahead) {
    const glm::vec3 now = Flat(w.forward);
    if (!w.sweeps || ahead <= 0.f || std::abs(w.turnRate) < kStillRate || glm::length(now) < 1e-4f) return now;
    const float middle = 0.5f * (w.sweepLow + w.sweepHigh);
    float yaw = middle + std::remainder(YawOf(now) - middle, 360.f);
    float end = w.turnRate > 0.f ? w.sweepHigh : w.sweepLow;
    float other = w.turnRate > 0.f ? w.sweepLow : w.sweepHigh;
    if (std::abs(end - yaw) < 1.f && std::abs(w.turnRate) > kPushingRate) return AlongYaw(yaw + w.turnRate * ahead);
    const float ease = std::clamp(std::abs(w.turnRate) / std::max(std::abs(end - yaw), 1.f), 0.25f, 20.f);
    float left = ahead;
    for (int leg = 0; leg < 6 && left > 0.f; ++leg) {
        const float gap = std::abs(end - yaw);
        const float arrival = gap > kArrived ? std::log(gap / kArrived) / ease : 0.f;
        if (left < arrival) return AlongYaw(end + (yaw - end) * std::exp(-ease * left));
        left -= arrival;
        yaw = end;
        std::swap(end, other);
    }
    return AlongYaw(yaw);
}

bool AutopilotPlanner::Watched(const Watcher& w, const glm::vec3& point, float ahead) const {
    if (!w.watching) return false;
    const glm::vec3 to = Flat(point - w.position);
    const float distance = glm::length(to);
    if (distance > w.range + rangeMargin) return false;
    if (distance > 1e-4f) {
        const glm::vec3 facing = FacingAt(w, ahead);
        const float facingLength = glm::length(facing);
        if (facingLength > 1e-4f) {
            const float cosine = glm::dot(to / distance, facing / facingLength);
            const float angle = glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
            if (angle > w.halfAngleDegrees + angleMarginDegrees) return false;
        }
    }
    return !clearFn || clearFn(w.position, point);
}

// A walker is checked where he is and where he will be in a moment (his errands beyond that are
// his own), a turning head where it will face `ahead` seconds from now.
bool AutopilotPlanner::WatchedByAny(const AutopilotView& view, const glm::vec3& point, float ahead) const {
    return std::any_of(view.watchers.begin(), view.watchers.end(), [&](const Watcher& w) {
        return w.mounted ? Watched(w, point, ahead) : Watched(w, point) || Watched(Ahead(w), point);
    });
}

// Lower is safer: being inside a cone costs most, then being within reach of a watcher.
float AutopilotPlanner::Exposure(const AutopilotView& view, const glm::vec3& point) const {
    float exposure = 0.f;
    for (const Watcher& w : view.watchers) {
        // A head on the wall looking away now looks back before long: its corner is no place to stay.
        if (!w.watching && !w.mounted) continue;
        const float reach = w.range + rangeMargin + 2.f;
        exposure += std::max(0.f, reach - FlatDistance(w.position, point));
        if (Watched(w, point)) exposure += 10.f;
    }
    return exposure;
}

// Each stretch of the way is checked for when he will walk it, and against a walker looking down
// it now: meeting him head-on in a corridor is no gap.
bool AutopilotPlanner::RouteSafe(const AutopilotView& view, const std::vector<glm::vec3>& route,
                                 bool mountedToo) const {
    // Time runs by the straight steps between the points looked at: a little early round corners.
    float walked = 0.f;
    glm::vec3 last = view.player;
    for (const Sample& s : Samples(view.player, route, lookAhead)) {
        walked += FlatDistance(last, s.point);
        last = s.point;
        const float ahead = walked / walkSpeed;
        for (const Watcher& w : view.watchers) {
            if (w.mounted && (!mountedToo || walked > mountedLookAhead)) continue;
            const bool walkerLooking = !w.mounted && (Watched(w, s.point) || Watched(Ahead(w), s.point));
            if (walkerLooking || Watched(At(w, std::min(ahead, predictLimitSeconds)), s.point, ahead)) return false;
        }
    }
    return true;
}

// Only a turning head is foreseen so far: a walker's next seconds are his errands' (Busy keeps the
// player off a spot one is near or heading for).
bool AutopilotPlanner::StaysUnseen(const AutopilotView& view, const glm::vec3& spot, float from, float to) const {
    for (const Watcher& w : view.watchers) {
        if (!w.mounted) continue;
        for (float t = from; t <= to; t += 0.25f)
            if (Watched(w, spot, t)) return false;
    }
    return true;
}

AutopilotView::Watcher AutopilotPlanner::At(const Watcher& w, float seconds) {
    Watcher later = w;
    const glm::vec3 v = Flat(w.velocity);
    const float speed = glm::length(v);
    if (speed < 0.2f) return later;
    later.position += v * seconds;
    later.forward = v / speed;
    return later;
}

std::vector<ToolInfo> AutopilotPlanner::Missing(const AutopilotView& view, const AutopilotView::Target& t) {
    std::vector<ToolInfo> missing;
    for (const ToolInfo& need : t.toolsRequired)
        if (HeldOf(view, need.itemID) < need.count) missing.push_back(need);
    return missing;
}

// Where a walking watcher will be in a moment, looking the way he walks.
AutopilotView::Watcher AutopilotPlanner::Ahead(const Watcher& w) const { return At(w, predictSeconds); }

std::optional<AutopilotPlanner::Decision> AutopilotPlanner::Threatened(const AutopilotView& view) const {
    // A head about to sweep over him is as bad as one on him; a camera cannot come closer.
    for (const Watcher& w : view.watchers) {
        const bool close = !w.mounted && w.watching && FlatDistance(w.position, view.player) < closeDistance;
        if (close || Watched(w, view.player) || Watched(Ahead(w), view.player) ||
            (w.sweeps && Watched(w, view.player, 0.5f)))
            return Flee(view);
    }
    return std::nullopt;
}

// Somewhere the watchers are not, reached by a route they do not cover: a free hiding place when
// one is about as good, else a point around the player.
AutopilotPlanner::Decision AutopilotPlanner::Flee(const AutopilotView& view) const {
    struct Candidate {
        glm::vec3 point;
        bool cover;
    };
    std::vector<Candidate> candidates;
    for (const glm::vec3& c : view.covers) candidates.push_back({c, true});
    // The objects stand all over the house: a way into another room.
    for (const AutopilotView::Target& t : view.targets) candidates.push_back({t.position, false});
    for (const AutopilotView::Bundle& b : view.bundles) candidates.push_back({b.position, false});
    for (int i = 0; i < 12; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 12.f;
        for (const float r : {3.f, 6.f})
            candidates.push_back({view.player + glm::vec3(std::cos(a), 0.f, std::sin(a)) * r, false});
    }
    const float here = Exposure(view, view.player);
    // The best place he can walk to now, and failing that the best he can only wait to go to.
    Decision walk{Intent::Flee, glm::vec2(0.f), view.player}, stand = walk;
    float walkScore = here, standScore = here;
    const bool inSweep = InASweep(view);
    for (const Candidate& c : candidates) {
        const std::vector<glm::vec3> route = routeFn ? routeFn(view.player, c.point) : std::vector<glm::vec3>{c.point};
        if (route.empty()) continue;
        float score = Exposure(view, route.back()) + 0.05f * RouteLength(view.player, route) - (c.cover ? 2.f : 0.f);
        for (const Sample& s : Samples(view.player, route, 4.f))
            if (WatchedByAny(view, s.point, s.walked / walkSpeed)) score += 3.f;
        if (score >= std::max(walkScore, standScore)) continue;
        Decision go = WalkTowards(view, c.cover ? Intent::Hide : Intent::Flee, route.back());
        go.intent = c.cover ? Intent::Hide : Intent::Flee;
        // In a sweep's way already, with only a head on the wall watching the way out, or with a way
        // leading off from the watchers: he runs anyway, for standing in the enemy's way is worst.
        if (go.joystick == glm::vec2(0.f) && (inSweep || RouteSafe(view, route, false) || !Approaches(view, route)))
            go.joystick = Towards(view, route, route.back());
        const bool walks = go.joystick != glm::vec2(0.f);
        if (walks && score < walkScore) walkScore = score, walk = go;
        if (!walks && score < standScore) standScore = score, stand = go;
    }
    // A place he would only stand and look at is no way out: one he can walk to beats it.
    return walk.joystick != glm::vec2(0.f) ? walk : stand;
}

bool AutopilotPlanner::InASweep(const AutopilotView& view) const {
    return std::any_of(view.watchers.begin(), view.watchers.end(), [&](const Watcher& w) {
        return w.mounted && (Watched(w, view.player) || Watched(w, view.player, 0.5f));
    });
}

// Whether the route's first stretch leads towards a watcher near enough to matter.
bool AutopilotPlanner::Approaches(const AutopilotView& view, const std::vector<glm::vec3>& route) const {
    const std::vector<Sample> first = Samples(view.player, route, 0.5f);
    if (first.empty()) return false;
    const glm::vec3 step = Flat(first.front().point - view.player);
    return std::any_of(view.watchers.begin(), view.watchers.end(), [&](const Watcher& w) {
        const glm::vec3 to = Flat(w.position - view.player);
        return w.watching && glm::length(to) < w.range + rangeMargin + 2.f && glm::dot(step, to) > 0.f;
    });
}

// A set-up keeps the player standing at the target for seconds: not next to a watcher, nor where
// a walking one is about to look.
bool AutopilotPlanner::Busy(const AutopilotView& view, const glm::vec3& target) const {
    for (const Watcher& w : view.watchers) {
        // A head on the wall next to a target never walks up: its sweep is timed on the way in. A
        // dog asleep beside it is the chance to take.
        if (w.mounted || !w.watching) continue;
        if (FlatDistance(w.position, target) < busyDistance) return true;
        if (Watched(Ahead(w), target)) return true;
    }
    return false;
}

AutopilotPlanner::Decision AutopilotPlanner::DecideAfter(const AutopilotView& view, const Decision& previous,
                                                         float heldFor) const {
    const Decision now = Decide(view);
    const bool wasRunning = IsRunning(previous.intent) && FlatDistance(previous.goal, view.player) > arriveDistance;
    const bool stillRunning = IsRunning(now.intent);
    // A run away is carried through for a while: turning back the moment the cone lets go of the
    // margin is how one walks straight back into it, and a new bolt-hole every frame goes nowhere.
    if (!wasRunning || view.playerHidden || view.playerBusy || heldFor >= fleeHoldSeconds) return now;
    if (stillRunning && (WatchedByAny(view, previous.goal) || FlatDistance(now.goal, previous.goal) < 0.5f)) return now;
    Decision keep = WalkTowards(view, previous.intent, previous.goal);
    keep.intent = previous.intent;
    if (keep.joystick == glm::vec2(0.f)) return now;
    return keep;
}

float AutopilotPlanner::WalkLength(const glm::vec3& from, const glm::vec3& to) const {
    return routeFn ? RouteLength(from, routeFn(from, to)) : FlatDistance(from, to);
}

std::optional<AutopilotPlanner::Decision> AutopilotPlanner::LurkNear(const AutopilotView& view) const {
    const auto waiting = std::find_if(view.targets.begin(), view.targets.end(),
                                      [&](const AutopilotView::Target& t) { return t.waiting && Missing(view, t).empty(); });
    if (view.covers.empty() || waiting == view.targets.end()) return std::nullopt;
    glm::vec3 best = view.covers.front();
    float bestWalk = std::numeric_limits<float>::max();
    for (const glm::vec3& cover : view.covers)
        if (const float walk = WalkLength(cover, waiting->position); walk < bestWalk) bestWalk = walk, best = cover;
    const Decision stay{Intent::Hide, glm::vec2(0.f), view.player};
    // Hidden about as near the target as that hiding place is: this is the one to wait in.
    if (view.playerHidden && WalkLength(view.player, waiting->position) <= bestWalk + 0.5f) return stay;
    // Not while he is on his way there himself: behind him is where he turns round.
    for (const Watcher& w : view.watchers)
        if (glm::dot(Flat(w.velocity), Flat(best - w.position)) > 0.f && FlatDistance(w.position, best) < 8.f)
            return view.playerHidden ? std::optional<Decision>(stay) : std::nullopt;
    Decision go = WalkTowards(view, Intent::Hide, best);
    if (go.intent != Intent::Hide) return std::nullopt;
    return go;
}

bool AutopilotPlanner::StayHidden(const AutopilotView& view) const {
    for (const Watcher& w : view.watchers) {
        // A camera never comes round the corner, and a dog asleep comes nowhere.
        if (w.mounted || !w.watching) continue;
        const glm::vec3 toPlayer = Flat(view.player - w.position);
        // How far he would have to walk: a wall between them keeps him farther than he looks.
        const float distance = WalkLength(w.position, view.player);
        if (distance < hiddenStayDistance) return true;
        const bool approaching = glm::dot(w.velocity, toPlayer) > 0.f;
        if (approaching && distance < w.range + rangeMargin + 2.f) return true;
    }
    return false;
}

std::optional<AutopilotPlanner::Decision> AutopilotPlanner::NextErrand(const AutopilotView& view) const {
    std::optional<glm::vec3> goal;
    Intent intent = Intent::Idle;
    float bestLength = std::numeric_limits<float>::max();
    std::vector<ToolInfo> missingAll;
    for (const AutopilotView::Target& t : view.targets) {
        if (!t.waiting) continue;
        const std::vector<ToolInfo> missing = Missing(view, t);
        missingAll.insert(missingAll.end(), missing.begin(), missing.end());
        if (!missing.empty() || Busy(view, t.position)) continue;
        const float length = RouteLength(view.player, routeFn ? routeFn(view.player, t.position) : std::vector{t.position});
        if (length < bestLength) bestLength = length, goal = t.position, intent = Intent::SetTrap;
    }
    if (!goal) {
        for (const AutopilotView::Bundle& b : view.bundles) {
            if (b.picked || !Offers(b, missingAll)) continue;
            const float length = RouteLength(view.player, routeFn ? routeFn(view.player, b.position) : std::vector{b.position});
            if (length < bestLength) bestLength = length, goal = b.position, intent = Intent::FetchTools;
        }
    }
    if (!goal) return std::nullopt;
    return WalkTowards(view, intent, *goal);
}

glm::vec2 AutopilotPlanner::Towards(const AutopilotView& view, const std::vector<glm::vec3>& route,
                                    const glm::vec3& goal) const {
    const auto next = std::find_if(route.begin(), route.end(),
                                   [&](const glm::vec3& p) { return FlatDistance(p, view.player) > arriveDistance; });
    // Walk on into the goal itself: its volume is entered by standing in it.
    const glm::vec3 corner = next == route.end() ? goal : *next;
    return JoystickFor(Flat(corner - view.player), view.cameraForward, view.cameraRight);
}

AutopilotPlanner::Decision AutopilotPlanner::WalkTowards(const AutopilotView& view, Intent intent,
                                                         const glm::vec3& goal) const {
    std::vector<glm::vec3> route = routeFn ? routeFn(view.player, goal) : std::vector<glm::vec3>{goal};
    if (route.empty()) route.push_back(goal);
    if (!RouteSafe(view, route)) return {Intent::WaitForGap, glm::vec2(0.f), goal};
    // Close to a trap or a bundle he only goes in when the spot stays unseen while his hands work.
    const float arrival = RouteLength(view.player, route) / walkSpeed;
    const bool busyThere = intent == Intent::SetTrap || intent == Intent::FetchTools;
    if (busyThere && arrival * walkSpeed <= mountedLookAhead && !StaysUnseen(view, goal, arrival, arrival + busySeconds))
        return {Intent::WaitForGap, glm::vec2(0.f), goal};
    return {intent, Towards(view, route, goal), goal};
}

AutopilotPlanner::Decision AutopilotPlanner::Decide(const AutopilotView& view) const {
    if (view.playerBusy) return {Intent::Idle, glm::vec2(0.f), view.player};
    // Nobody sees into a hiding place: running out of one only shows him.
    if (!view.playerHidden)
        if (std::optional<Decision> flee = Threatened(view)) return *flee;
    // A hiding player stays in while anyone is close enough to come round the corner or is coming
    // his way, and while the way out is watched; a watcher busy across the room is his chance.
    if (view.playerHidden && StayHidden(view)) return {Intent::Hide, glm::vec2(0.f), view.player};
    if (std::optional<Decision> errand = NextErrand(view)) {
        if (view.playerHidden && errand->intent == Intent::WaitForGap) return {Intent::Hide, glm::vec2(0.f), view.player};
        return *errand;
    }
    const bool anyWaiting = std::any_of(view.targets.begin(), view.targets.end(),
                                        [](const AutopilotView::Target& t) { return t.waiting; });
    // Every target left is where he is: wait for him to move on, hidden as near the targets as
    // may be, so that his leaving is the chance and not a chase behind him.
    if (anyWaiting) {
        if (std::optional<Decision> lurk = LurkNear(view)) return *lurk;
        if (!view.playerHidden && Exposure(view, view.player) > 0.f) return Flee(view);
        return {view.playerHidden ? Intent::Hide : Intent::Idle, glm::vec2(0.f), view.player};
    }
    // Every trap is set: out of the way, in a hiding place when there is one, until he springs them.
    if (!view.playerHidden && !view.covers.empty()) {
        const auto nearest = std::min_element(view.covers.begin(), view.covers.end(), [&](const auto& a, const auto& b) {
            return FlatDistance(a, view.player) < FlatDistance(b, view.player);
        });
        Decision hide = WalkTowards(view, Intent::Hide, *nearest);
        if (hide.intent == Intent::Hide) return hide;
    }
    // No safe way into hiding: out of his way, somewhere he is not looking, rather than stand.
    if (!view.playerHidden && Exposure(view, view.player) > 0.f) return Flee(view);
    return {Intent::Done, glm::vec2(0.f), view.player};
}

}  // namespace game
