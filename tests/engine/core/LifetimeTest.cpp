/*
 * Pins down the order in which components receive their lifetime hooks and the moment at which
 * destroyed objects are really gone. Recorders add lines such as "A.Awake" to the fixture's trace
 * through a static pointer; a test runs frames with Step and compares the trace, often clearing it
 * first so that only the frames of interest remain. Destruction is watched through eng::Ref
 * handles, which read false once their object has died.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/engine/core/HookRecorder.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;
using Trace = std::vector<std::string>;

class LifetimeTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        HookRecorder::trace = &trace;
    }
    void TearDown() override {
        // Cleared before the world goes down, so a hook that runs during the teardown finds no
        // trace to write to.
        HookRecorder::trace = nullptr;
        TestWorld::TearDown();
    }
    HookRecorder& Make(const std::string& name, eng::Transform* parent = nullptr) {
        eng::GameObject& go = world().CreateGameObject(name, nullptr, parent);
        // On an active object this call already runs Awake and OnEnable, so both are in the trace
        // before Make returns and before a test can set any callback.
        auto& r = go.AddComponent<HookRecorder>();
        r.recordUpdates = false;
        return r;
    }
    Trace trace;
};

TEST_F(LifetimeTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    auto& a = Make("A");
    a.recordUpdates = true;
    EXPECT_EQ(trace, (Trace{"A.Awake", "A.OnEnable"}));
    trace.clear();
    Step();
    EXPECT_EQ(trace, (Trace{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifetimeTest, InactiveObjectIsAwokenOnFirstActivation) {
    eng::GameObject& go = world().CreateGameObject("A");
    // Switched off before the component is added; on an active object Awake would run inside
    // AddComponent.
    go.SetActive(false);
    go.AddComponent<HookRecorder>().recordUpdates = false;
    EXPECT_TRUE(trace.empty());
    go.SetActive(true);
    EXPECT_EQ(trace, (Trace{"A.Awake", "A.OnEnable"}));
    // Toggling before the first frame repeats OnDisable and OnEnable, but Awake stays a one-time
    // call and Start still waits for Step.
    go.SetActive(false);
    go.SetActive(true);
    Step();
    EXPECT_EQ(trace, (Trace{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start"}));
}

TEST_F(LifetimeTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
    eng::GameObject& go = world().CreateGameObject("A");
    go.SetActive(false);
    auto& r = go.AddComponent<HookRecorder>();
    r.recordUpdates = false;
    r.SetEnabled(false);
    go.SetActive(true);
    Step(2);
    EXPECT_EQ(trace, (Trace{"A.Awake"}));
    r.SetEnabled(true);
    Step();
    EXPECT_EQ(trace, (Trace{"A.Awake", "A.OnEnable", "A.Start"}));
}

TEST_F(LifetimeTest, ParentDeactivationDisablesChildrenAndReactivationEnablesThem) {
    auto& parent = Make("P");
    Make("C", &parent.transform());
    Step();
    trace.clear();
    parent.gameObject().SetActive(false);
    EXPECT_FALSE(parent.transform().GetChild(0).gameObject().activeInHierarchy());
    // Only the hierarchy state follows the parent. The child's own flag stays set, which is why it
    // comes back when the parent does.
    EXPECT_TRUE(parent.transform().GetChild(0).gameObject().activeSelf());
    parent.gameObject().SetActive(true);
    EXPECT_EQ(trace, (Trace{"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}));
}

TEST_F(LifetimeTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    auto& spawner = Make("S");
    bool spawned = false;
    spawner.onUpdate = [&] {
        if (spawned) return;
        spawned = true;
        Make("N").recordUpdates = true;
    };
    spawner.recordUpdates = true;
    trace.clear();
    Step();  // S.Start, S.Update (spawns N: Awake, OnEnable), S.LateUpdate; N not updated yet
    EXPECT_EQ(trace, (Trace{"S.Start", "S.Update", "N.Awake", "N.OnEnable", "S.LateUpdate"}));
    trace.clear();
    Step();
    // Waiting starts run ahead of all updates, so N.Start comes before S.Update although S is
    // older.
    EXPECT_EQ(trace, (Trace{"N.Start", "S.Update", "N.Update", "S.LateUpdate", "N.LateUpdate"}));
}

TEST_F(LifetimeTest, DestroyDuringUpdateIsDeferredToFrameEnd) {
    auto& victim = Make("V");
    auto& killer = Make("K");
    eng::Ref<HookRecorder> handle(victim);
    Step();
    trace.clear();
    killer.onUpdate = [&] {
        if (auto* v = handle.Get()) eng::Destroy(v->gameObject());
    };
    victim.recordUpdates = true;
    Step();
    // The victim still gets its late update this frame; it dies at the end of it.
    EXPECT_EQ(trace, (Trace{"V.Update", "V.LateUpdate", "V.OnDisable", "V.OnDestroy"}));
    EXPECT_FALSE(handle);
}

TEST_F(LifetimeTest, DestroyFromInsideAnOnDestroyChainsInTheSameFlush) {
    auto& a = Make("A");
    auto& b = Make("B");
    eng::Ref<eng::GameObject> bRef(b.gameObject());
    a.onDestroy = [&] {
        if (bRef) eng::Destroy(*bRef);
    };
    eng::Destroy(a.gameObject());
    Step();
    EXPECT_FALSE(bRef);
    // Both die within the one Step, and B is destroyed exactly once.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "B.OnDestroy"), 1);
}

TEST_F(LifetimeTest, DestroyDuringRoutineAndDeactivationInsideOnEnable) {
    auto& self = Make("R");
    eng::Ref<eng::GameObject> goRef(self.gameObject());
    struct Local {
        // The handle is taken by value so that the coroutine keeps its own copy across the
        // co_yield; the routine then destroys the very object it runs on.
        static eng::Routine KillAfterAFrame(eng::Ref<eng::GameObject> go) {
            co_yield nullptr;
            if (go) eng::Destroy(*go);
        }
    };
    eng::StartRoutine(self, Local::KillAfterAFrame(goRef));
    Step(2);
    EXPECT_FALSE(goRef);

    auto& flicker = Make("F");
    flicker.gameObject().SetActive(false);
    // Set after Make has already run the first OnEnable, so it fires on the reactivation below and
    // switches the object off from inside its own activation. Start must then not run.
    flicker.onEnable = [&] { flicker.gameObject().SetActive(false); };
    flicker.gameObject().SetActive(true);
    EXPECT_FALSE(flicker.gameObject().activeInHierarchy());
    Step();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "F.Start"), 0);
}

TEST_F(LifetimeTest, HandlesSurviveUntilDestroyedAndNeverAliasANewObject) {
    eng::GameObject& go = world().CreateGameObject("X");
    eng::Ref<eng::GameObject> ref(go);
    eng::Ref<eng::Transform> tref(go.transform());
    eng::Destroy(go);
    EXPECT_TRUE(ref);  // deferred: still alive during this frame
    EXPECT_TRUE(ref->IsDestroyPending());
    Step();
    EXPECT_FALSE(ref);
    // The transform goes with its object, so handles to it expire as well.
    EXPECT_FALSE(tref);
    eng::GameObject& fresh = world().CreateGameObject("Y");  // may reuse the slot
    EXPECT_FALSE(ref);
    EXPECT_EQ(eng::Ref<eng::GameObject>(fresh).Get(), &fresh);
}

TEST_F(LifetimeTest, DelayedDestroyWaitsForGameTime) {
    eng::GameObject& go = world().CreateGameObject("X");
    eng::Ref<eng::GameObject> ref(go);
    eng::Destroy(go, 0.5f);
    Step(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(ref);
    // 26 frames of 0.02 s make 0.52 s, past the delay of 0.5 s.
    Step(6, 0.02f);
    EXPECT_FALSE(ref);
}

namespace {

// Each link's OnDestroy destroys a fresh link, until `left` runs out: a chain that does not settle
// within one frame's passes when it is long.
class ChainLink : public eng::Component {
public:
    void OnDestroy() override {
        // The counter is shared by the whole chain. Starting from 10, the first link leaves 9 and
        // makes another; the tenth brings it to 0 and stops.
        if (--*left <= 0) return;
        eng::GameObject& next = eng::World::Current().CreateGameObject("link");
        next.AddComponent<ChainLink>().left = left;
        eng::World::Current().Destroy(next);
    }
    int* left = nullptr;
};

}  // namespace

TEST_F(LifetimeTest, ADestroyChainPastThePassCapIsWarnedAboutAndFinishesLater) {
    struct Case {
        int links;
        bool warned;
    };
    for (const Case c : {Case{10, false}, Case{100, true}}) {
        // Emptied for each case, so that a warning from an earlier case cannot count for a later
        // one.
        log.Clear();
        int left = c.links;
        eng::GameObject& first = world().CreateGameObject("link");
        first.AddComponent<ChainLink>().left = &left;
        world().Destroy(first);
        Step(3);
        // Zero means that the whole chain ran, also where the work was spread over several frames.
        EXPECT_EQ(left, 0) << c.links;
        EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "destructions still pending"), c.warned) << c.links;
    }
}
