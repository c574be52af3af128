/*
 * Feeds pointer events to a button on a canvas and records its down, up and click events as words
 * in one list. The list proves their order as well as their number, and that a secondary button
 * raises none of them.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/CustomButton.h"
#include "tests/support/TestWorld.h"

class CustomButtonTest : public testing_support::TestWorld {};

TEST_F(CustomButtonTest, PrimaryPressAndReleaseRaiseDownAndUpAndStillClick) {
    auto& canvas = world().CreateGameObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    auto& go = world().CreateGameObject("Tool", nullptr, &canvas.transform());
    go.AddComponent<eng::RectTransform>().sizeDelta = {200, 200};
    go.AddComponent<eng::Image>();
    auto& button = go.AddComponent<game::CustomButton>();
    std::vector<std::string> trace;
    button.onDown.AddListener([&] { trace.push_back("down"); });
    button.onUp.AddListener([&] { trace.push_back("up"); });
    button.onClick.AddListener([&] { trace.push_back("click"); });
    eng::UiSystem::BuildFrame();
    // Half of a 720 by 1280 screen, where the 200 by 200 button is expected to lie.
    const glm::vec2 centre(360, 640);
    // A secondary-button press is an ordinary press for nobody: neither event, no click.
    eng::UiSystem::PointerDown(1, centre, 1);
    eng::UiSystem::PointerUp(1, centre, 1);
    EXPECT_TRUE(trace.empty());
    eng::UiSystem::PointerDown(1, centre);
    EXPECT_EQ(trace, (std::vector<std::string>{"down"}));
    eng::UiSystem::PointerUp(1, centre);
    EXPECT_EQ(trace, (std::vector<std::string>{"down", "up", "click"}));
    // The interface system is reached through static calls, so its state is reset before another
    // test uses it.
    eng::UiSystem::Reset();
}
