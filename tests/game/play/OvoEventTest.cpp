/*
 * Pins down how the event type orders, duplicates, removes and calls its listeners, including when
 * one throws, changes the list or has been destroyed. Listeners append a label to one shared list,
 * and the tests compare that list with the expected sequence after a raise. Because the list
 * outlives each test, it has to be cleared before use: OvoEventTest does so in SetUp, while the
 * world-based test does it itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/play/OvoEvent.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

class Ping : public game::OvoEvent<> {};
class Score : public game::OvoEvent<int> {};
class Triple : public game::OvoEvent<int, const std::string&, bool> {};

// Kept at file level so that free functions and lambdas without captures, which have no object to
// write to, can record here too.
std::vector<std::string> heard;

struct Listener {
    std::string name;
    void OnPing() { heard.push_back(name); }
    // Has the same signature as OnPing, so just the identity of the method tells the two apart
    // when one is removed.
    void OnOther() { heard.push_back(name + " other"); }
    void OnScore(int v) { heard.push_back(name + ":" + std::to_string(v)); }
    void OnPingConst() const { heard.push_back(name + " const"); }
    void Throw() { throw std::runtime_error("listener failed"); }
};

void FreePing() { heard.push_back("free"); }

class ListeningComponent : public eng::Component {
public:
    void OnPing() { heard.push_back("component"); }
};

}  // namespace

class OvoEventTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    Ping ping;
    Listener a{"a"}, b{"b"};
};

TEST_F(OvoEventTest, InvokeWithNoListenerDoesNothing) {
    EXPECT_NO_THROW(ping.Invoke());
    EXPECT_EQ(ping.ListenerCount(), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(OvoEventTest, ListenersRunInTheOrderTheyWereAdded) {
    ping.AddListener(&b, &Listener::OnPing);
    ping.AddListener(&FreePing);
    ping.AddListener(&a, &Listener::OnPing);
    ping.AddListener(&a, &Listener::OnPingConst);
    ping.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "free", "a", "a const"}));
}

TEST_F(OvoEventTest, RemovingAndAddingTwiceAsATable) {
    // Each row applies its adds and removes to a new event, which is then raised once; expected is
    // what that single raise must leave in the list.
    struct Case {
        const char* name;
        std::function<void(Ping&, Listener&, Listener&)> change;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"added twice runs twice", [](Ping& p, Listener& a, Listener&) {
             p.AddListener(&a, &Listener::OnPing);
             p.AddListener(&a, &Listener::OnPing);
         }, {"a", "a"}},
        {"removing once leaves one", [](Ping& p, Listener& a, Listener&) {
             p.AddListener(&a, &Listener::OnPing);
             p.AddListener(&a, &Listener::OnPing);
             p.RemoveListener(&a, &Listener::OnPing);
         }, {"a"}},
        {"the last-added copy goes", [](Ping& p, Listener& a, Listener& b) {
             // The list is a, b, a. Removal takes the last matching entry and leaves a, b; taking
             // the first would leave b, a.
             p.AddListener(&a, &Listener::OnPing);
             p.AddListener(&b, &Listener::OnPing);
             p.AddListener(&a, &Listener::OnPing);
             p.RemoveListener(&a, &Listener::OnPing);
         }, {"a", "b"}},
        {"same method of another target stays", [](Ping& p, Listener& a, Listener& b) {
             p.AddListener(&a, &Listener::OnPing);
             p.AddListener(&b, &Listener::OnPing);
             // Target and method must both match: a's entry has the same method but another
             // target, so it stays.
             p.RemoveListener(&b, &Listener::OnPing);
         }, {"a"}},
        {"another method of the same target stays", [](Ping& p, Listener& a, Listener&) {
             p.AddListener(&a, &Listener::OnPing);
             p.AddListener(&a, &Listener::OnOther);
             p.RemoveListener(&a, &Listener::OnPing);
         }, {"a other"}},
        {"removing one that is not there changes nothing", [](Ping& p, Listener& a, Listener& b) {
             p.AddListener(&a, &Listener::OnPing);
             // Neither b nor the free function was added, and both removals pass without an error
             // or an effect on a.
             p.RemoveListener(&b, &Listener::OnPing);
             p.RemoveListener(&FreePing);
         }, {"a"}},
        {"free functions by identity", [](Ping& p, Listener& a, Listener&) {
             p.AddListener(&FreePing);
             p.AddListener(&a, &Listener::OnPing);
             p.AddListener(&FreePing);
             // The same rule as for methods: of free, a, free the later copy goes, which leaves
             // free, a.
             p.RemoveListener(&FreePing);
         }, {"free", "a"}},
        {"remove all", [](Ping& p, Listener& a, Listener& b) {
             p.AddListener(&a, &Listener::OnPing);
             p.AddListener(&b, &Listener::OnPing);
             p.RemoveAllListeners();
         }, {}},
        {"a lambda goes by its id", [](Ping& p, Listener& a, Listener&) {
             // A std::function cannot be compared with another one, so AddListener returns an id,
             // and that id is the way to remove this listener later.
             const auto first = p.AddListener(std::function<void()>([] { heard.push_back("lambda 1"); }));
             p.AddListener(std::function<void()>([] { heard.push_back("lambda 2"); }));
             p.AddListener(&a, &Listener::OnPing);
             p.RemoveListener(first);
         }, {"lambda 2", "a"}},
    };
    for (const Case& c : cases) {
        // A new event per row keeps listeners from leaking into the next. The local a and b hide
        // the fixture's members of the same names.
        Ping event;
        Listener a{"a"}, b{"b"};
        heard.clear();
        c.change(event, a, b);
        event.Invoke();
        EXPECT_EQ(heard, c.expected) << c.name;
    }
}

TEST_F(OvoEventTest, ArgumentsReachEveryListener) {
    Score score;
    score.AddListener(&a, &Listener::OnScore);
    score.AddListener(&b, &Listener::OnScore);
    score.Invoke(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:30", "b:30"}));

    // Covers several arguments of mixed kinds, one of them a reference: 2, "x" and true are joined
    // to "2x!", so a swapped or lost argument would change the text.
    Triple triple;
    std::string seen;
    triple.AddListener(std::function<void(int, const std::string&, bool)>(
        [&seen](int n, const std::string& s, bool f) { seen = std::to_string(n) + s + (f ? "!" : "?"); }));
    triple.Invoke(2, "x", true);
    EXPECT_EQ(seen, "2x!");
}

TEST_F(OvoEventTest, AFailingListenerStopsTheLaterOnesAndReachesTheRaiser) {
    ping.AddListener(&a, &Listener::OnPing);
    ping.AddListener(&a, &Listener::Throw);
    ping.AddListener(&b, &Listener::OnPing);
    // Invoke does not catch: a has run, the exception leaves the loop and b is never reached. Code
    // that raises an event has to expect exceptions from its listeners.
    EXPECT_THROW(ping.Invoke(), std::runtime_error);
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
}

TEST_F(OvoEventTest, ChangesMadeByAListenerApplyFromTheNextRaise) {
    // In the first raise the listener adds b and removes a, yet a still runs and b does not,
    // because the raise works on the list as it stood at the start. The second raise begins with
    // adder and b. It adds another b, which again has to wait, so b is heard once.
    ping.AddListener(std::function<void()>([this] {
        heard.push_back("adder");
        ping.AddListener(&b, &Listener::OnPing);
        ping.RemoveListener(&a, &Listener::OnPing);
    }));
    ping.AddListener(&a, &Listener::OnPing);
    ping.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"adder", "a"}));
    heard.clear();
    ping.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"adder", "b"}));
}

class OvoEventWorldTest : public TestWorld {};

TEST_F(OvoEventWorldTest, AListenerOnADestroyedComponentIsSkipped) {
    // This fixture is not derived from OvoEventTest, so the shared list may still hold entries
    // from an earlier test.
    heard.clear();
    Ping ping;
    eng::GameObject& object = world().CreateGameObject("listener");
    ListeningComponent& component = object.AddComponent<ListeningComponent>();
    ping.AddListener(&component, &ListeningComponent::OnPing);
    ping.Invoke();
    // The listener is not removed from the event. After the destroy and one step, the second raise
    // must skip it without touching the dead component, so the list keeps its single entry. The
    // references object and component must not be used from here on.
    eng::Destroy(object);
    Step();
    ping.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"component"}));
}

TEST_F(OvoEventTest, LambdasGoByIdentityWhenTheyHaveOne) {
    int count = 0;
    // A lambda with a capture does not convert to a function pointer, which leaves the id as the
    // handle for removing it.
    const auto id = ping.AddListener([&count] { ++count; });
    constexpr auto plain = [] { heard.push_back("plain"); };
    ping.AddListener(plain);
    ping.AddListener(plain);
    ping.Invoke();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"plain", "plain"}));
    ping.RemoveListener(id);
    // The plus sign turns the captureless lambda into a plain function pointer, so it can be
    // matched by identity like a free function. Two copies were added and one removal leaves one.
    ping.RemoveListener(+plain);
    heard.clear();
    ping.Invoke();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"plain"}));
}
