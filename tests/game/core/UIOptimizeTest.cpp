/*
 * Checks that UIOptimize passes one on/off switch to a canvas and to a list of components. The
 * canvas has its enabled flag changed, while listed components that implement I_UIOptimize receive
 * setUpdate. Those calls are recorded as text in a shared list, which lets the tests compare both
 * the order and the state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/I_UIOptimize.h"
#include "game/core/UIOptimize.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Lives for the whole test program, so each test clears it before acting.
std::vector<std::string> calls;

class ScrollList : public eng::Component, public game::I_UIOptimize {
public:
    void setUpdate(bool isUpdate) override { calls.push_back(name() + (isUpdate ? " on" : " off")); }
};

class Canvas : public eng::Component {};

}  // namespace

class UIOptimizeTest : public TestWorld {};

TEST_F(UIOptimizeTest, SwitchesTheCanvasAndEveryListedComponentInOrder) {
    calls.clear();
    game::UIOptimize& screen = world().CreateGameObject("screen").AddComponent<game::UIOptimize>();
    Canvas& canvas = screen.gameObject().AddComponent<Canvas>();
    screen.canvas = eng::Ref<eng::Component>(canvas);
    ScrollList& b = world().CreateGameObject("b").AddComponent<ScrollList>();
    ScrollList& a = world().CreateGameObject("a").AddComponent<ScrollList>();
    Canvas& notAList = world().CreateGameObject("plain").AddComponent<Canvas>();
    // List order differs from creation order for a and b, which proves the list decides. The plain
    // Canvas in the middle lacks the interface and must be passed over without ending the walk.
    screen.components = {eng::Ref<eng::Component>(b), eng::Ref<eng::Component>(notAList), eng::Ref<eng::Component>(a)};

    screen.SetActive(false);
    EXPECT_FALSE(canvas.enabled());
    EXPECT_EQ(calls, (std::vector<std::string>{"b off", "a off"}));

    screen.SetActive(true);
    EXPECT_TRUE(canvas.enabled());
    EXPECT_EQ(calls, (std::vector<std::string>{"b off", "a off", "b on", "a on"}));
}

// The canvas reference is left unset here; the listed components must still be switched.
TEST_F(UIOptimizeTest, WorksWithoutACanvas) {
    calls.clear();
    game::UIOptimize& screen = world().CreateGameObject("screen").AddComponent<game::UIOptimize>();
    ScrollList& list = world().CreateGameObject("list").AddComponent<ScrollList>();
    screen.components = {eng::Ref<eng::Component>(list)};
    screen.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"list off"}));
}
