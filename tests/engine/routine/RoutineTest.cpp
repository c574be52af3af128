/*
 * Checks in which frame each step of a coroutine runs and what ends it early. Small routines write
 * the current frame number into a Steps list, tests start them on a Host component, advance the
 * world with Step and compare the list with what they expect. Suspended routines hold references
 * to those lists and flags, so a routine has to end or be stopped before the locals it uses go
 * away. Further tests change the set of routines from inside a running step, and one drives a
 * routine by hand without the scheduler.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

class Host : public eng::Component {};

// Appends the frame number at which each step ran.
struct Steps {
    std::vector<int> frames;
    // One entry per mark, so the size counts steps, and equal neighbours mean two steps in one
    // frame.
    void Mark() { frames.push_back(eng::Time::frameCount()); }
};

// Marks once more than it yields: a count of 2 gives marks in frames 0, 1 and 2.
eng::Routine NextFrames(Steps& s, int count) {
    for (int i = 0; i < count; ++i) {
        s.Mark();
        co_yield nullptr;
    }
    s.Mark();
}

eng::Routine Scaled(Steps& s, float seconds) {
    s.Mark();
    co_yield eng::WaitForSeconds(seconds);
    s.Mark();
}

eng::Routine Realtime(Steps& s, float seconds) {
    s.Mark();
    co_yield eng::WaitForSecondsRealtime(seconds);
    s.Mark();
}

// Two yields put its end two frames after its start, far enough apart to show when the outer one
// resumes.
eng::Routine Inner(Steps& s) {
    s.Mark();
    co_yield nullptr;
    co_yield nullptr;
    s.Mark();
}

eng::Routine Outer(Steps& s) {
    s.Mark();
    co_yield Inner(s);
    s.Mark();  // same frame as the inner's end
}

// The predicate reads `flag` by reference each time it is asked, so the caller's variable must
// outlive the wait.
eng::Routine Until(Steps& s, const bool& flag) {
    s.Mark();
    co_yield eng::WaitUntil([&flag] { return flag; });
    s.Mark();
}

// Starts more routines than the scheduler's table holds at first, from inside its own step.
eng::Routine Spawner(Steps& s, Host& host, int count) {
    s.Mark();
    // Each start runs the new routine's first step at once, so `s` gets `count` more marks before
    // this loop ends.
    for (int i = 0; i < count; ++i) eng::StartRoutine(host, NextFrames(s, 1));
    co_yield nullptr;
    s.Mark();
}

}  // namespace

class RoutineTest : public TestWorld {
protected:
    // A new object for each call, so stopping or deactivating one host leaves the others alone.
    Host& NewHost() { return world().CreateGameObject("host").AddComponent<Host>(); }
};

TEST_F(RoutineTest, WaitRulesAsATable) {
    struct Case {
        const char* name;
        std::function<eng::Routine(Steps&)> make;
        float timeScale;
        int frames;
        std::vector<int> expected;  // frames of each step; frame 0 is the StartRoutine call
    };
    const std::vector<Case> cases = {
        {"first step inside StartRoutine, then one per frame", [](Steps& s) { return NextFrames(s, 2); }, 1.f, 5,
         {0, 1, 2}},
        // 0.125 s at 1/32 s per frame (both exact in binary): ready once four frames have passed.
        {"scaled wait", [](Steps& s) { return Scaled(s, 0.125f); }, 1.f, 10, {0, 4}},
        {"scaled wait frozen at time scale 0", [](Steps& s) { return Scaled(s, 0.125f); }, 0.f, 10, {0}},
        {"real-time wait runs at time scale 0", [](Steps& s) { return Realtime(s, 0.125f); }, 0.f, 10, {0, 4}},
        {"zero wait resumes next frame", [](Steps& s) { return Scaled(s, 0.f); }, 1.f, 3, {0, 1}},
        {"nested routine starts at once, outer resumes with its end", [](Steps& s) { return Outer(s); }, 1.f, 5,
         {0, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step();  // a fresh frame boundary
        eng::Time::SetTimeScale(c.timeScale);
        Steps steps;
        // Taken right before the start, so that subtracting it makes the StartRoutine call frame
        // 0.
        const int base = eng::Time::frameCount();
        auto handle = eng::StartRoutine(NewHost(), c.make(steps));
        Step(c.frames, 1.f / 32.f);
        eng::StopRoutine(handle);  // the frozen case would otherwise outlive `steps`
        // The time scale is global and would carry over into later tests.
        eng::Time::SetTimeScale(1.f);
        std::vector<int> relative;
        for (int f : steps.frames) relative.push_back(f - base);
        EXPECT_EQ(relative, c.expected);
    }
}

// The start is frame 0 and three steps pass with the flag down; the step after it goes up is frame
// 4, where the wait ends.
TEST_F(RoutineTest, PredicateWaitAndWaitingOnAHandle) {
    Host& host = NewHost();
    bool flag = false;
    Steps s;
    const int base = eng::Time::frameCount();
    eng::RoutineHandle waited = eng::StartRoutine(host, Until(s, flag));
    Steps after;
    // State comes in as parameters, not captures: parameters are kept in the coroutine's frame,
    // while the lambda object is gone once this statement ends.
    eng::StartRoutine(host, [](Steps& a, eng::RoutineHandle h) -> eng::Routine {
        co_yield h;
        a.Mark();
    }(after, waited));
    Step(3);
    flag = true;
    Step(3);
    ASSERT_EQ(s.frames.size(), 2u);
    EXPECT_EQ(s.frames[1] - base, 4);
    ASSERT_EQ(after.frames.size(), 1u);
    // The waiter may resume in the same frame as the end it waits for or later, but not before.
    EXPECT_GE(after.frames[0], s.frames[1]);
    EXPECT_FALSE(eng::RoutineScheduler::Current().IsRunning(waited));
}

TEST_F(RoutineTest, StopsOnDeactivationDestroyAndStopAll) {
    struct Case {
        const char* name;
        std::function<void(Host&, eng::RoutineHandle)> stop;
    };
    const std::vector<Case> cases = {
        {"deactivate", [](Host& h, eng::RoutineHandle) { h.gameObject().SetActive(false); }},
        {"deactivate parent", [](Host& h, eng::RoutineHandle) {
             auto& parent = eng::World::Current().CreateGameObject("parent");
             h.transform().SetParent(&parent.transform());
             parent.SetActive(false);
         }},
        {"destroy", [](Host& h, eng::RoutineHandle) { eng::Destroy(h.gameObject()); }},
        {"StopAllRoutines", [](Host& h, eng::RoutineHandle) { eng::StopAllRoutines(h); }},
        {"StopRoutine", [](Host&, eng::RoutineHandle r) { eng::StopRoutine(r); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host& host = NewHost();
        Steps s;
        // A hundred yields last far beyond the few frames stepped here, so a halt can only come
        // from `stop`.
        auto handle = eng::StartRoutine(host, NextFrames(s, 100));
        Step(2);
        c.stop(host, handle);
        Step();  // a destroyed owner dies at the end of this frame
        // Counted after the frame in which the stop takes effect, so a destroyed host's last step
        // is allowed for.
        const size_t stepsAtStop = s.frames.size();
        Step(3);
        EXPECT_EQ(s.frames.size(), stepsAtStop);
        EXPECT_FALSE(eng::RoutineScheduler::Current().IsRunning(handle));
    }
}

// One mark at the start and three from Step(3) make 4. Only the object's active state matters to a
// routine, not the component's enabled flag.
TEST_F(RoutineTest, DisablingTheComponentDoesNotStopItsRoutines) {
    Host& host = NewHost();
    Steps s;
    eng::StartRoutine(host, NextFrames(s, 5));
    host.SetEnabled(false);
    Step(3);
    EXPECT_EQ(s.frames.size(), 4u);
}

// A nested routine counts as a running one of its own, hence 2. Both marks come from the start;
// the next were due two frames later, so five more frames would show a resumed routine.
TEST_F(RoutineTest, StoppingTheOuterStopsTheNestedAndReactivationDoesNotResume) {
    Host& host = NewHost();
    Steps s;
    eng::StartRoutine(host, Outer(s));
    EXPECT_EQ(eng::RoutineScheduler::Current().RunningCount(), 2u);
    host.gameObject().SetActive(false);
    EXPECT_EQ(eng::RoutineScheduler::Current().RunningCount(), 0u);
    host.gameObject().SetActive(true);
    Step(5);
    EXPECT_EQ(s.frames.size(), 2u);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndStopsTheRoutine) {
    Host& host = NewHost();
    // Yields first so that the exception comes out of a scheduler step and not out of
    // StartRoutine.
    auto handle = eng::StartRoutine(host, []() -> eng::Routine {
        co_yield nullptr;
        throw std::runtime_error("boom");
    }());
    Step(2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "boom"));
    EXPECT_FALSE(eng::RoutineScheduler::Current().IsRunning(handle));
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    Host& host = NewHost();
    host.gameObject().SetActive(false);
    Steps s;
    auto handle = eng::StartRoutine(host, NextFrames(s, 1));
    EXPECT_TRUE(handle.IsNone());
    // Calling NextFrames only creates the routine; its body waits for the first step, which a
    // refused start never gives it.
    EXPECT_TRUE(s.frames.empty());
}

// MoveNext runs to the next yield and Current holds what was yielded. Nobody waits here: the
// 2-second wait is just a value to step past. An enum arrives as a TaggedValue with its number,
// and MoveNext keeps returning false after the end.
TEST(RoutineByHand, MoveNextAndCurrentStepLikeAnEnumerator) {
    enum class State { A = 1, B = 2 };
    auto r = []() -> eng::Routine {
        co_yield State::A;
        co_yield eng::WaitForSeconds(2.f);
        co_yield State::B;
    }();
    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(std::get<eng::TaggedValue>(r.Current()).value, 1);
    ASSERT_TRUE(r.MoveNext());
    EXPECT_FLOAT_EQ(std::get<eng::WaitForSeconds>(r.Current()).seconds, 2.f);
    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(std::get<eng::TaggedValue>(r.Current()).value, 2);
    EXPECT_FALSE(r.MoveNext());
    EXPECT_TRUE(r.Done());
    EXPECT_FALSE(r.MoveNext());
}

// The inner routine stops the whole chain in the middle of its own step. `local` lives in the
// outer routine's frame, so that frame may be freed only once the step has reached its next yield;
// the write of 42 would otherwise hit freed memory.
TEST_F(RoutineTest, StoppingTheChainFromInsideANestedStepLetsTheStepFinishFirst) {
    Host& host = NewHost();
    int after = 0;
    auto outer = [](Host& h, int& afterCount) -> eng::Routine {
        int local = 0;
        auto inner = [](Host& hh, int& parentLocal) -> eng::Routine {
            co_yield nullptr;
            eng::StopAllRoutines(hh);
            parentLocal = 42;  // the parent's frame must still exist here
            co_yield nullptr;
            parentLocal = 43;
        };
        co_yield inner(h, local);
        ++afterCount;
    };
    auto handle = eng::StartRoutine(host, outer(host, after));
    Step(4);
    EXPECT_FALSE(eng::RoutineScheduler::Current().IsRunning(handle));
    EXPECT_EQ(eng::RoutineScheduler::Current().RunningCount(), 0u);
    // The outer routine never got past its yield, so stopping the inner one did not count as its
    // normal end.
    EXPECT_EQ(after, 0);
}

// A trap's reaction starts a burst of routines from inside a running one: the table they go into
// grows under the running routine, which must carry on (and be read) where its frame is.
TEST_F(RoutineTest, ARoutineStartingManyOthersInItsStepCarriesOn) {
    Host& host = NewHost();
    Steps spawned;
    constexpr int kMany = 300;
    eng::StartRoutine(host, Spawner(spawned, host, kMany));
    EXPECT_EQ(spawned.frames.size(), static_cast<size_t>(1 + kMany)) << "each started routine ran its first step";
    Step(2);
    // Two marks from the spawner and two from each of the 300 make 602; right after the start it
    // was 1 + 300 = 301.
    EXPECT_EQ(spawned.frames.size(), static_cast<size_t>(2 + 2 * kMany)) << "and the spawner and every one finished";
}
