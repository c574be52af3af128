// The autopilot's decisions from what it sees: where it walks, when it waits, when it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/debug/AutopilotPlanner.h"

namespace game {
namespace {

using Intent = AutopilotPlanner::Intent;
using Watcher = AutopilotView::Watcher;

// Straight routes and open sight: the planner's own rules, without a house around them.
AutopilotPlanner OpenFloor() {
    return AutopilotPlanner([](const glm::vec3&, const glm::vec3& to) { return std::vector<glm::vec3>{to}; },
                            [](const glm::vec3&, const glm::vec3&) { return true; });
}

Watcher Looking(glm::vec3 at, glm::vec3 forward, float range = 5.f, float halfAngle = 30.f) {
    Watcher w;
    w.position = at;
    w.forward = forward;
    w.range = range;
    w.halfAngleDegrees = halfAngle;
    return w;
}

// Where a joystick value moves the player, as the movement reads it.
glm::vec3 Moves(glm::vec2 stick, const glm::vec3& forward, const glm::vec3& right) {
    return forward * stick.y + right * stick.x;
}

TEST(AutopilotPlannerTest, TheJoystickWalksAlongTheWantedDirectionWhateverTheCamera) {
    struct Case {
        const char* name;
        glm::vec3 forward, right, dir;
    };
    const Case cases[] = {
        {"camera looking +Z, go right", {0, 0, 1}, {1, 0, 0}, {1, 0, 0}},
        {"camera looking +Z, go back", {0, 0, 1}, {1, 0, 0}, {0, 0, -1}},
        {"camera turned a quarter", {1, 0, 0}, {0, 0, -1}, {0, 0, -3}},
        {"camera looking down (short forward)", {0, 0, 0.5f}, {1, 0, 0}, {1, 0, 1}},
        {"turned and looking down", {0.4f, 0, 0.4f}, {0.7071f, 0, -0.7071f}, {-2, 0, 1}},
    };
    for (const Case& c : cases) {
        const glm::vec2 stick = AutopilotPlanner::JoystickFor(c.dir, c.forward, c.right);
        EXPECT_NEAR(glm::length(stick), 1.f, 1e-4f) << c.name;
        const glm::vec3 moved = Moves(stick, c.forward, c.right);
        EXPECT_NEAR(glm::dot(glm::normalize(moved), glm::normalize(c.dir)), 1.f, 1e-4f) << c.name;
    }
    EXPECT_EQ(AutopilotPlanner::JoystickFor({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), glm::vec2(0.f));
}

TEST(AutopilotPlannerTest, AWatcherSeesItsConeGrownByTheMarginsAndNotThroughWalls) {
    bool wall = false;
    AutopilotPlanner planner([](const glm::vec3&, const glm::vec3& to) { return std::vector<glm::vec3>{to}; },
                             [&wall](const glm::vec3&, const glm::vec3&) { return !wall; });
    const Watcher w = Looking({0, 0, 0}, {0, 0, 1}, 5.f, 30.f);  // margins: +1.5 m, +15 degrees
    struct Case {
        glm::vec3 point;
        bool seen;
    };
    const Case cases[] = {
        {{0, 0, 3}, true},     {{0, 0, 6.4f}, true},  {{0, 0, 6.6f}, false},  // range and its margin
        {{0, 0, -2}, false},                                                  // behind
        {{2.f, 0, 2.3f}, true},                                               // 41 degrees: inside the margin
        {{3.f, 0, 2.f}, false},                                               // 56 degrees: outside
    };
    for (const Case& c : cases) EXPECT_EQ(planner.Watched(w, c.point), c.seen) << c.point.x << "," << c.point.z;
    wall = true;
    EXPECT_FALSE(planner.Watched(w, {0, 0, 3})) << "a wall between them hides the player";
}

// One target needs glue from the bundle; a wardrobe stands in the corner.
AutopilotView Errand() {
    AutopilotView view;
    view.player = {0, 0, 0};
    view.targets.push_back({{0, 0, 6}, true, {ToolInfo(ItemID::Hand, 1), ToolInfo(ItemID::KeoDinh, 1)}});
    view.bundles.push_back({{6, 0, 0}, false, {ToolInfo(ItemID::KeoDinh, 1)}});
    view.covers.push_back({-6, 0, -6});
    view.held = {{ItemID::Hand, 9999}};
    return view;
}

TEST(AutopilotPlannerTest, FetchesTheMissingToolThenSetsTheTrapThenHides) {
    const AutopilotPlanner planner = OpenFloor();
    AutopilotView view = Errand();
    AutopilotPlanner::Decision d = planner.Decide(view);
    EXPECT_EQ(d.intent, Intent::FetchTools);
    EXPECT_NEAR(d.joystick.x, 1.f, 1e-4f) << "towards the bundle";

    view.bundles[0].picked = true;
    view.held[ItemID::KeoDinh] = 1;
    d = planner.Decide(view);
    EXPECT_EQ(d.intent, Intent::SetTrap);
    EXPECT_NEAR(d.joystick.y, 1.f, 1e-4f) << "towards the target";

    view.targets[0].waiting = false;
    d = planner.Decide(view);
    EXPECT_EQ(d.intent, Intent::Hide);
    EXPECT_LT(d.joystick.x, 0.f);
    EXPECT_LT(d.joystick.y, 0.f);

    view.playerHidden = true;
    EXPECT_EQ(planner.Decide(view).intent, Intent::Done);
    view.playerBusy = true;
    EXPECT_EQ(planner.Decide(view).joystick, glm::vec2(0.f)) << "nothing to steer while a set-up runs";
}

TEST(AutopilotPlannerTest, WaitsWhenTheRouteAheadIsWatchedAndFleesWhenItselfIsAboutToBe) {
    const AutopilotPlanner planner = OpenFloor();
    AutopilotView view = Errand();
    // He looks across the way to the bundle, two metres ahead, from the side.
    view.watchers.push_back(Looking({3, 0, -4}, {0, 0, 1}, 3.f, 20.f));
    EXPECT_EQ(planner.Decide(view).intent, Intent::WaitForGap);
    EXPECT_EQ(planner.Decide(view).joystick, glm::vec2(0.f));

    // He turns towards the player: run, away from him and not into his cone.
    view.watchers[0] = Looking({0, 0, -3}, {0, 0, 1}, 5.f, 30.f);
    const AutopilotPlanner::Decision d = planner.Decide(view);
    ASSERT_TRUE(d.intent == Intent::Flee || d.intent == Intent::Hide) << AutopilotPlanner::Name(d.intent);
    EXPECT_GT(glm::dot(Moves(d.joystick, view.cameraForward, view.cameraRight), view.player - view.watchers[0].position),
              -0.5f)
        << "not towards him";
    EXPECT_FALSE(planner.WatchedByAny(view, d.goal)) << "the place it runs to is out of sight";
}

TEST(AutopilotPlannerTest, AHiddenPlayerStaysInWhileAWatcherIsNearAndComesOutWhenHeHasGone) {
    const AutopilotPlanner planner = OpenFloor();
    AutopilotView view = Errand();
    view.player = view.covers[0];
    view.playerHidden = true;
    view.watchers.push_back(Looking({-6, 0, -2}, {1, 0, 0}, 4.f, 30.f));
    EXPECT_EQ(planner.Decide(view).intent, Intent::Hide);
    EXPECT_EQ(planner.Decide(view).joystick, glm::vec2(0.f));
    view.watchers[0].position = {10, 0, 10};
    EXPECT_EQ(planner.Decide(view).intent, Intent::FetchTools);
}

// Out of the wardrobe when the way is clear: a watcher standing busy across the room is a chance,
// one coming this way or one close by is not, and neither is a watched way out.
TEST(AutopilotPlannerTest, AHiddenPlayerComesOutOnlyWhenNobodyNearIsComingAndTheWayIsClear) {
    const AutopilotPlanner planner = OpenFloor();
    const struct {
        const char* name;
        glm::vec3 at, forward, velocity;
        Intent expected;
    } cases[] = {
        {"busy across the room, his back turned", {-6, 0, 1}, {0, 0, 1}, {0, 0, 0}, Intent::FetchTools},
        {"across the room and walking this way", {-6, 0, 1}, {0, 0, -1}, {0, 0, -1.5f}, Intent::Hide},
        {"close by, standing still", {-3, 0, -5}, {0, 0, 1}, {0, 0, 0}, Intent::Hide},
        {"farther off, looking along the way out", {-1, 0, -8}, {-0.8f, 0, 0.6f}, {0, 0, 0}, Intent::Hide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AutopilotView view = Errand();
        view.player = view.covers[0];
        view.playerHidden = true;
        Watcher w = Looking(c.at, glm::normalize(c.forward), 4.f, 30.f);
        w.velocity = c.velocity;
        view.watchers.push_back(w);
        const AutopilotPlanner::Decision d = planner.Decide(view);
        EXPECT_EQ(d.intent, c.expected) << AutopilotPlanner::Name(d.intent);
        if (c.expected == Intent::Hide) {
            EXPECT_EQ(d.joystick, glm::vec2(0.f)) << "stays put in the wardrobe";
        }
    }
}

// A target he stands beside is left alone: the player waits in the hiding place nearest to it, and
// does not walk there while the owner himself is heading that way.
TEST(AutopilotPlannerTest, WaitsForABusyTargetInTheHidingPlaceNearestToIt) {
    const AutopilotPlanner planner = OpenFloor();
    AutopilotView view;
    view.player = {0, 0, 0};
    view.held = {{ItemID::Hand, 9999}};
    view.targets.push_back({{0, 0, 6}, true, {ToolInfo(ItemID::Hand, 1)}});
    view.covers = {{-6, 0, -6}, {-2, 0, 5}};
    view.watchers.push_back(Looking({0, 0, 8}, {0, 0, 1}, 4.f, 30.f));
    AutopilotPlanner::Decision d = planner.Decide(view);
    EXPECT_EQ(d.intent, Intent::Hide) << AutopilotPlanner::Name(d.intent);
    EXPECT_EQ(d.goal, glm::vec3(-2, 0, 5)) << "the hiding place by the target, not the nearest to the player";

    view.watchers[0].velocity = {-1.f, 0.f, -1.5f};  // walking towards that hiding place
    d = planner.Decide(view);
    EXPECT_NE(d.goal, glm::vec3(-2, 0, 5)) << AutopilotPlanner::Name(d.intent);

    view.watchers[0] = Looking({10, 0, 20}, {0, 0, 1}, 4.f, 30.f);  // he has gone
    EXPECT_EQ(planner.Decide(view).intent, Intent::SetTrap);
}

// A run away goes on to its goal for a while even once nothing threatens, then the errands resume.
TEST(AutopilotPlannerTest, ARunAwayIsCarriedThroughBeforeTheErrandsResume) {
    const AutopilotPlanner planner = OpenFloor();
    const AutopilotView view = Errand();
    const AutopilotPlanner::Decision fled{Intent::Flee, glm::vec2(0.f), {-5, 0, 0}};
    const AutopilotPlanner::Decision early = planner.DecideAfter(view, fled, 0.5f);
    EXPECT_EQ(early.intent, Intent::Flee);
    EXPECT_LT(Moves(early.joystick, view.cameraForward, view.cameraRight).x, -0.5f) << "still towards the bolt-hole";
    EXPECT_EQ(planner.DecideAfter(view, fled, planner.fleeHoldSeconds + 0.1f).intent, Intent::FetchTools);
    const AutopilotPlanner::Decision arrived{Intent::Flee, glm::vec2(0.f), view.player};
    EXPECT_EQ(planner.DecideAfter(view, arrived, 0.5f).intent, Intent::FetchTools) << "nothing left to run to";
}

// A toy level on open ground: the player walks at the joystick's speed, a watcher paces to and fro
// across the middle, and the planner must set both traps without ever standing in his real cone.
TEST(AutopilotPlannerTest, SetsEveryTrapPastAPacingWatcherWithoutBeingSeen) {
    const AutopilotPlanner planner = OpenFloor();
    AutopilotView view;
    view.player = {0, 0, -8};
    view.held = {{ItemID::Hand, 9999}};
    view.targets.push_back({{-5, 0, 8}, true, {ToolInfo(ItemID::Hand, 1)}});
    view.targets.push_back({{5, 0, 8}, true, {ToolInfo(ItemID::KeoDinh, 1)}});
    view.bundles.push_back({{8, 0, -8}, false, {ToolInfo(ItemID::KeoDinh, 1)}});
    Watcher w = Looking({-10, 0, 0}, {1, 0, 0}, 4.f, 30.f);
    const float dt = 0.05f, speed = 3.f, watcherSpeed = 1.5f;
    const auto seenForReal = [](const Watcher& watcher, const glm::vec3& p) {
        const glm::vec3 to = p - watcher.position;
        const float distance = glm::length(to);
        return distance < watcher.range &&
               glm::degrees(std::acos(glm::dot(to / distance, watcher.forward))) < watcher.halfAngleDegrees;
    };
    int frame = 0;
    for (; frame < 4000; ++frame) {
        w.position.x += w.forward.x * watcherSpeed * dt;
        if (std::abs(w.position.x) > 10.f) w.forward.x = -w.forward.x;
        view.watchers = {w};
        const AutopilotPlanner::Decision d = planner.Decide(view);
        view.player += Moves(d.joystick, view.cameraForward, view.cameraRight) * speed * dt;
        ASSERT_FALSE(seenForReal(w, view.player)) << "seen at frame " << frame << " while " << AutopilotPlanner::Name(d.intent);
        // Walking into a bundle picks it; into a target with its tools sets it.
        for (AutopilotView::Bundle& b : view.bundles)
            if (!b.picked && glm::length(b.position - view.player) < 0.5f) b.picked = true, view.held[ItemID::KeoDinh] = 1;
        for (AutopilotView::Target& t : view.targets) {
            const bool holdsAll = std::all_of(t.toolsRequired.begin(), t.toolsRequired.end(),
                                              [&](const ToolInfo& need) { return view.held.count(need.itemID) > 0; });
            if (t.waiting && holdsAll && glm::length(t.position - view.player) < 0.5f) t.waiting = false;
        }
        if (!view.targets[0].waiting && !view.targets[1].waiting) break;
    }
    EXPECT_LT(frame, 4000) << "both traps set";
}

}  // namespace
// A wall camera sweeping between yaw -45 and 45 degrees, now at `yaw` turning `rate` degrees a second.
Watcher Sweeping(glm::vec3 at, float yaw, float rate, float range = 3.f, float halfAngle = 20.f) {
    Watcher w = Looking(at, {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))}, range, halfAngle);
    w.mounted = true;
    w.sweeps = true;
    w.sweepLow = -45.f;
    w.sweepHigh = 45.f;
    w.turnRate = rate;
    return w;
}

float YawOf(const glm::vec3& v) { return glm::degrees(std::atan2(v.x, v.z)); }

TEST(AutopilotPlannerTest, ASweepingHeadIsFollowedToItsEndAndBack) {
    struct Case {
        const char* name;
        Watcher w;
        float ahead, low, high;
    };
    Watcher still = Looking({0, 0, 0}, {0, 0, 1});
    still.turnRate = 90.f;  // a walker's turn says nothing of a sweep
    const Case cases[] = {
        {"now", Sweeping({0, 0, 0}, 0.f, 90.f), 0.f, -0.1f, 0.1f},
        {"easing on towards its end", Sweeping({0, 0, 0}, 0.f, 90.f), 0.5f, 25.f, 32.f},
        {"turned back past the middle", Sweeping({0, 0, 0}, 0.f, 90.f), 3.25f, -36.f, -29.f},
        {"towards the low end", Sweeping({0, 0, 0}, 0.f, -90.f), 0.5f, -32.f, -25.f},
        {"a head holding still", Sweeping({0, 0, 0}, 10.f, 0.f), 2.f, 9.9f, 10.1f},
        {"widening a sweep not yet seen to its end", Sweeping({0, 0, 0}, 45.f, 40.f), 0.5f, 64.f, 66.f},
        {"no sweep", still, 2.f, -0.1f, 0.1f},
    };
    for (const Case& c : cases) {
        const float yaw = YawOf(AutopilotPlanner::FacingAt(c.w, c.ahead));
        EXPECT_GE(yaw, c.low) << c.name;
        EXPECT_LE(yaw, c.high) << c.name;
    }
}

// The way to the bundle runs along +x; a camera at (4, -3) sweeps over its first stretch. The
// player stands out of its reach.
TEST(AutopilotPlannerTest, GoesWhenTheSweepTurnsAwayAndWaitsWhenItTurnsOntoTheWay) {
    const AutopilotPlanner planner = OpenFloor();
    struct Case {
        const char* name;
        Watcher camera;
        Intent expected;
    };
    Watcher away = Sweeping({4, 0, -3}, -10.f, 110.f);
    Watcher frozen = away;
    frozen.sweeps = false;
    Watcher dark = Sweeping({4, 0, -3}, -30.f, 0.f);
    dark.watching = false;
    const Case cases[] = {
        {"turning away from the way", away, Intent::FetchTools},
        {"turning onto the way", Sweeping({4, 0, -3}, 10.f, -110.f), Intent::WaitForGap},
        {"the same look, taken as held still", frozen, Intent::WaitForGap},
        {"looking at the way but showing no fan", dark, Intent::FetchTools},
    };
    for (const Case& c : cases) {
        AutopilotView view = Errand();
        view.watchers.push_back(c.camera);
        EXPECT_EQ(planner.Decide(view).intent, c.expected) << c.name << ": " << AutopilotPlanner::Name(planner.Decide(view).intent);
    }
}

// The trap is a metre and a half ahead; he needs three seconds there with his hands busy.
TEST(AutopilotPlannerTest, StartsASetUpOnlyWhenTheSweepLeavesTheSpotAloneLongEnough) {
    const AutopilotPlanner planner = OpenFloor();
    AutopilotView view = Errand();
    view.targets[0].position = {0, 0, 1.5f};
    view.targets[0].toolsRequired = {};
    view.bundles.clear();
    // The camera at (4, -1.5) sees the trap (at yaw -53) only on the low half of its sweep.
    view.watchers.push_back(Sweeping({4, 0, -1.5f}, 40.f, 20.f, 4.f, 20.f));
    EXPECT_EQ(planner.Decide(view).intent, Intent::WaitForGap) << "the head comes back over it within three seconds";
    view.watchers[0].sweepLow = 0.f;
    EXPECT_EQ(planner.Decide(view).intent, Intent::SetTrap) << "a sweep that never reaches it";
}

// The dog's sight raises the alarm; asleep it shows no fan and sees nobody.
TEST(AutopilotPlannerTest, RunsFromADogThatWatchesAndWalksPastOneAsleep) {
    const AutopilotPlanner planner = OpenFloor();
    AutopilotView view = Errand();
    Watcher dog = Looking({-1.5f, 0, 0}, {0, 0, -1}, 5.f, 60.f);
    view.watchers.push_back(dog);
    const Intent awake = planner.Decide(view).intent;
    EXPECT_TRUE(awake == Intent::Flee || awake == Intent::Hide) << AutopilotPlanner::Name(awake);
    view.watchers[0].watching = false;
    EXPECT_EQ(planner.Decide(view).intent, Intent::FetchTools);
    view.playerHidden = true;
    EXPECT_EQ(planner.Decide(view).intent, Intent::FetchTools) << "a sleeping dog keeps nobody in hiding";
    view.watchers[0] = Sweeping({1.5f, 0, 0}, 180.f, 0.f);
    view.watchers[0].watching = false;
    EXPECT_EQ(planner.Decide(view).intent, Intent::FetchTools) << "nor does a camera, however close";
}

// The trap is three metres ahead and a watcher stands two metres beside it, looking along +x or
// back at it. One that can walk up keeps the player off the trap; a dog asleep or a head on the
// wall does not, though a head looking at the way is still waited out.
TEST(AutopilotPlannerTest, AWatcherBesideATargetKeepsHimOffItOnlyWhenItCanWalkUpAndLook) {
    const AutopilotPlanner planner = OpenFloor();
    struct Case {
        const char* name;
        bool mounted, watching;
        glm::vec3 forward;
        Intent expected;
    };
    const Case cases[] = {
        {"the enemy, looking away", false, true, {1, 0, 0}, Intent::Hide},
        {"a dog asleep", false, false, {1, 0, 0}, Intent::SetTrap},
        {"a camera looking away", true, true, {1, 0, 0}, Intent::SetTrap},
        {"a camera looking at the way", true, true, {-1, 0, 0}, Intent::WaitForGap},
    };
    for (const Case& c : cases) {
        AutopilotView view = Errand();
        view.targets[0].position = {0, 0, 3};
        view.targets[0].toolsRequired = {};
        view.bundles.clear();
        Watcher w = Looking({2, 0, 3}, c.forward, 3.f, 20.f);
        w.mounted = c.mounted;
        w.watching = c.watching;
        view.watchers.push_back(w);
        const AutopilotPlanner::Decision d = planner.Decide(view);
        EXPECT_EQ(d.intent, c.expected) << c.name << ": " << AutopilotPlanner::Name(d.intent);
    }
}

// Seen from two metres, every way out in sight for its first steps, and the best-scored place
// behind the watcher. A camera only sends the enemy: he runs for it rather than stand. Past the
// enemy's side is no way at all: he may stand, but never steps towards him.
TEST(AutopilotPlannerTest, ARunAwayWithEveryWayInSightRunsPastACameraButNeverTowardsTheEnemy) {
    const AutopilotPlanner planner = OpenFloor();
    for (const bool mounted : {true, false}) {
        AutopilotView view = Errand();
        Watcher w = Looking({0, 0, -2}, {0, 0, 1}, 5.f, 45.f);
        w.mounted = mounted;
        view.watchers.push_back(w);
        const AutopilotPlanner::Decision d = planner.Decide(view);
        const char* who = mounted ? "a camera" : "the enemy";
        ASSERT_TRUE(AutopilotPlanner::IsRunning(d.intent)) << who << ": " << AutopilotPlanner::Name(d.intent);
        const glm::vec3 step = Moves(d.joystick, view.cameraForward, view.cameraRight);
        if (mounted) {
            EXPECT_NE(d.joystick, glm::vec2(0.f)) << "he runs rather than stands in its sight";
        } else {
            EXPECT_GE(glm::dot(step, view.player - w.position), 0.f) << "never towards him";
        }
    }
}

}  // namespace game
