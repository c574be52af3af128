/*
 * Checks the static event hub: orientation changes raised from the screen size, the dropping of
 * listeners with the hub object, call order and the marketing switch. Events and the current
 * orientation are static, so they exist apart from any one hub; a hub component adds the check of
 * the screen during frames and the clean-up on destruction. Tests therefore add a hub, step the
 * world, and reset or reuse the static state on purpose.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/World.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/MarketingMode.h"
#include "tests/game/play/HubFixture.h"

using game::GameEventsSystem;
using game::Orient;

namespace {

// Registers in Start, so it hears nothing until the world has stepped after it was added. Both
// handlers share one counter, which makes a call from either event visible.
class SceneListener : public eng::Component {
public:
    void Start() override {
        GameEventsSystem::OnSkipAnim.AddListener(this, &SceneListener::OnSkipAnim);
        GameEventsSystem::OnGameOver.AddListener(this, &SceneListener::OnGameOver);
    }
    void OnSkipAnim() { ++calls; }
    void OnGameOver(bool) { ++calls; }
    int calls = 0;
};

struct OrientRecorder {
    std::vector<Orient> seen;
    void OnDeviceOrientChange(Orient o) { seen.push_back(o); }
};

}  // namespace

class GameEventsSystemTest : public HubFixture {
protected:
    GameEventsSystem& AddHub() { return world().CreateGameObject("hub").AddComponent<GameEventsSystem>(); }
};

TEST_F(GameEventsSystemTest, OrientationChangesAsATable) {
    struct Screen {
        int width, height;
    };
    struct Case {
        const char* name;
        std::vector<Screen> frames;  // the screen during each frame, in order
        std::vector<Orient> expected;
    };
    // Width equal to height is not portrait, hence the square row. In the third row the shape
    // flips on the third and sixth frames, which gives the two events; repeated sizes add none.
    const std::vector<Case> cases = {
        {"portrait device raises nothing", {{720, 1280}, {720, 1280}, {720, 1280}}, {}},
        {"landscape device raises one event on the first frame", {{1280, 720}, {1280, 720}, {1280, 720}},
         {Orient::Landscape}},
        {"portrait, landscape, portrait raises exactly two",
         {{720, 1280}, {720, 1280}, {1280, 720}, {1280, 720}, {1280, 720}, {720, 1280}, {720, 1280}},
         {Orient::Landscape, Orient::Portrait}},
        {"a square screen counts as landscape", {{720, 1280}, {1000, 1000}, {1000, 1000}}, {Orient::Landscape}},
    };
    for (const Case& c : cases) {
        // The static value would otherwise carry over from the previous row, and a leftover
        // landscape would hide the first change.
        GameEventsSystem::currentOrient = Orient::Portrait;
        GameEventsSystem::OnDeviceOrientChange.RemoveAllListeners();
        OrientRecorder recorder;
        GameEventsSystem::OnDeviceOrientChange.AddListener(&recorder, &OrientRecorder::OnDeviceOrientChange);
        eng::GameObject& hub = AddHub().gameObject();
        for (const Screen& s : c.frames) {
            game::DeviceScreen::Set(s.width, s.height);
            Step();
        }
        EXPECT_EQ(recorder.seen, c.expected) << c.name;
        EXPECT_EQ(GameEventsSystem::currentOrient, c.expected.empty() ? Orient::Portrait : c.expected.back()) << c.name;
        // The recorder dies at the end of this pass, and the static event would otherwise keep
        // pointing at it.
        GameEventsSystem::OnDeviceOrientChange.RemoveAllListeners();
        eng::Destroy(hub);
        Step();
    }
}

TEST_F(GameEventsSystemTest, ListenersOfAnUnloadedSceneNeverRunAgain) {
    eng::Scene& gameScene = world().CreateScene("GameScene");
    world().SetActiveScene(gameScene);
    world().CreateGameObject("hub", &gameScene).AddComponent<GameEventsSystem>();
    SceneListener& listener = world().CreateGameObject("listener", &gameScene).AddComponent<SceneListener>();
    Step();
    GameEventsSystem::OnSkipAnim.Invoke();
    ASSERT_EQ(listener.calls, 1);

    // A listener elsewhere goes too: the hub drops every listener of every event.
    SceneListener& persistent = world().CreateGameObject("persistent").AddComponent<SceneListener>();
    // Takes it out of the game scene's unload, so its listeners can vanish only through the hub's
    // clean-up and not through its own destruction.
    eng::DontDestroyOnLoad(persistent.gameObject());
    Step();

    eng::Scene& menu = world().CreateScene("MenuScene");
    world().SetActiveScene(menu);
    world().UnloadScene(gameScene);
    GameEventsSystem::OnSkipAnim.Invoke();
    GameEventsSystem::OnGameOver.Invoke(true);
    EXPECT_EQ(persistent.calls, 0);
    EXPECT_EQ(GameEventsSystem::OnSkipAnim.ListenerCount(), 0);
    EXPECT_EQ(GameEventsSystem::OnGameOver.ListenerCount(), 0);
}

TEST_F(GameEventsSystemTest, DestroyingTheHubDropsTheListenersOfEveryEvent) {
    eng::GameObject& hub = AddHub().gameObject();
    Step();
    std::vector<const void*> events;
    // The events have different argument lists, so both lambdas are generic, and the variadic one
    // fits them all. Two listeners on each show that the clean-up removes more than the first.
    GameEventsSystem::ForEachEvent([&events](auto& event) {
        event.AddListener([](auto&&...) {});
        event.AddListener([](auto&&...) {});
        events.push_back(&event);
    });
    ASSERT_EQ(events.size(), 40u) << "the hub has forty events";
    // A set of addresses exposes an event visited twice, which could keep the count at forty while
    // another is left out.
    ASSERT_EQ(std::set<const void*>(events.begin(), events.end()).size(), events.size()) << "each listed once";
    EXPECT_EQ(GameEventsSystem::OnAdsRewardEnd.ListenerCount(), 2) << "the last of the list is visited too";

    eng::Destroy(hub);
    Step();
    int left = 0;
    GameEventsSystem::ForEachEvent([&left](auto& event) { left += event.ListenerCount(); });
    EXPECT_EQ(left, 0);
}

TEST_F(GameEventsSystemTest, TheLastOrientationSurvivesTheHubAndTheNextSceneStartsFromIt) {
    game::DeviceScreen::Set(1280, 720);
    eng::GameObject& hub = AddHub().gameObject();
    Step();
    ASSERT_EQ(GameEventsSystem::currentOrient, Orient::Landscape);
    eng::Destroy(hub);
    Step();
    EXPECT_EQ(GameEventsSystem::currentOrient, Orient::Landscape);

    OrientRecorder recorder;
    // Added after the first hub is gone, since that hub's destruction would have dropped this
    // listener. The screen is still 1280 by 720, which matches the kept value, so three frames of
    // the new hub raise nothing.
    GameEventsSystem::OnDeviceOrientChange.AddListener(&recorder, &OrientRecorder::OnDeviceOrientChange);
    AddHub();
    Step(3);
    EXPECT_TRUE(recorder.seen.empty());
}

TEST_F(GameEventsSystemTest, OnGameOverCallsListenersInTheOrderTheyWereAdded) {
    std::vector<int> order;
    // Each listener captures i by value and so keeps its own index, while order is shared by
    // reference.
    for (int i = 0; i < 4; ++i)
        GameEventsSystem::OnGameOver.AddListener(std::function<void(bool)>([&order, i](bool win) {
            EXPECT_TRUE(win);
            order.push_back(i);
        }));
    GameEventsSystem::OnGameOver.Invoke(true);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(GameEventsSystemTest, EveryMarketingSwitchAnnouncesTheNewValue) {
    // The expected list depends on starting switched off: true, nothing for the repeat, then
    // false, true, false. The last Set also leaves the mode off again for whatever runs next.
    ASSERT_FALSE(game::MarketingMode::MarketingOn());
    std::vector<bool> seen;
    GameEventsSystem::OnToggleAdsAndUI.AddListener(std::function<void(bool)>([&seen](bool on) { seen.push_back(on); }));
    game::MarketingMode::Set(true);
    game::MarketingMode::Set(true);  // not a change
    game::MarketingMode::Toggle();
    game::MarketingMode::Toggle();
    game::MarketingMode::Set(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(game::MarketingMode::MarketingOn());
}
