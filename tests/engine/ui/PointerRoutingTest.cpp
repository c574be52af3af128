/*
 * Sends pointer presses, moves and releases straight to UiSystem and checks which button, if one
 * at all, gets the click and whether the UI claims the pointer. Hits are found on the laid-out
 * rectangles, so BuildFrame runs after the scene is built or changed and before the next press. A
 * press, its moves and its release belong together through the pointer id. Buttons report clicks
 * by incrementing an int in the test, which must live as long as the button can be clicked.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

// Screen 720x1280 with a 720x1280 reference: canvas units are pixels.
class PointerRoutingTest : public TestWorld {
protected:
    // The base SetUp comes first because the canvas is created in its world.
    void SetUp() override {
        TestWorld::SetUp();
        eng::Screen::SetSize(720, 1280);
        canvas = &world().CreateGameObject("Canvas").AddComponent<eng::Canvas>();
    }
    void TearDown() override {
        eng::UiSystem::Reset();
        TestWorld::TearDown();
    }
    // The Image is what a pointer can hit: the table below shows that a button with its image
    // disabled lets the press through to the one beneath. With the default centred anchors, pos is
    // an offset from the parent's centre.
    eng::Button& MakeButton(const char* name, eng::GameObject& parent, glm::vec2 pos, int& clicks) {
        auto& go = world().CreateGameObject(name, nullptr, &parent.transform());
        auto& rt = go.AddComponent<eng::RectTransform>();
        rt.sizeDelta = {200, 100};
        rt.anchoredPosition = pos;
        go.AddComponent<eng::Image>();
        auto& b = go.AddComponent<eng::Button>();
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    // Rebuilds the layout first, so buttons created or altered since the last tap are hit where
    // they are now.
    void Tap(glm::vec2 p) {
        eng::UiSystem::BuildFrame();
        eng::UiSystem::PointerDown(1, p);
        eng::UiSystem::PointerUp(1, p);
    }
    eng::Canvas* canvas = nullptr;
    const glm::vec2 centre{360, 640};
};

// Below covers x 260 to 460 and Above 310 to 510. The centre, x 360, lies in both and goes to the
// button created later; x 270 lies in the lower one alone.
TEST_F(PointerRoutingTest, TopmostWinsAndClickNeedsReleaseOverTheSameButton) {
    int below = 0, above = 0;
    MakeButton("Below", canvas->gameObject(), {0, 0}, below);
    MakeButton("Above", canvas->gameObject(), {50, 0}, above);
    Tap(centre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap(centre + glm::vec2(-90, 0));  // only the lower button is there
    EXPECT_EQ(below, 1);
    eng::UiSystem::PointerDown(1, centre);
    eng::UiSystem::PointerUp(1, centre + glm::vec2(0, 300));  // released elsewhere
    EXPECT_EQ(above, 1);
}

TEST_F(PointerRoutingTest, GroupsDisabledButtonsAndTheGamesShare) {
    struct Case {
        const char* name;
        std::function<void(eng::Button& top, eng::GameObject& topGroup)> setup;
        int expectTop, expectBottom;
        // Whether the UI claims the press, which is separate from a click: a non-interactable
        // button yields no click, yet the press does not pass to the game.
        bool uiTakesIt;
    };
    const std::vector<Case> cases = {
        {"plain", [](eng::Button&, eng::GameObject&) {}, 1, 0, true},
        {"group does not block raycasts", [](eng::Button&, eng::GameObject& g) {
             g.AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
         }, 0, 1, true},
        {"inactive button swallows nothing", [](eng::Button& b, eng::GameObject&) { b.gameObject().SetActive(false); },
         0, 1, true},
        {"disabled graphic swallows nothing", [](eng::Button& b, eng::GameObject&) {
             b.GetComponent<eng::Image>()->SetEnabled(false);
         }, 0, 1, true},
        {"non-interactable button still covers what is below", [](eng::Button& b, eng::GameObject&) {
             b.interactable = false;
         }, 0, 0, true},
        {"non-interactable group", [](eng::Button&, eng::GameObject& g) {
             g.AddComponent<eng::CanvasGroup>().interactable = false;
         }, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& layer = world().CreateGameObject("Layer", nullptr, &canvas->transform());
        // Stretched over the canvas so that buttons inside still sit at its centre. The layer has
        // no graphic, so a press on its empty area can go to the game.
        layer.AddComponent<eng::RectTransform>().Stretch();
        int top = 0, bottom = 0;
        auto& bottomButton = MakeButton("Bottom", layer, {0, 0}, bottom);
        auto& topGroup = world().CreateGameObject("TopGroup", nullptr, &layer.transform());
        topGroup.AddComponent<eng::RectTransform>().Stretch();
        auto& topButton = MakeButton("Top", topGroup, {0, 0}, top);
        c.setup(topButton, topGroup);
        Tap(centre);
        EXPECT_EQ(top, c.expectTop);
        EXPECT_EQ(bottom, c.expectBottom);
        eng::UiSystem::BuildFrame();
        // A second pointer id checks ownership by itself: the press is claimed at once, reported
        // while held, and forgotten on release.
        EXPECT_EQ(eng::UiSystem::PointerDown(2, centre), c.uiTakesIt);
        EXPECT_TRUE(eng::UiSystem::IsPointerOnUI(2));
        eng::UiSystem::PointerUp(2, centre);
        EXPECT_FALSE(eng::UiSystem::IsPointerOnUI(2));
        // Empty screen belongs to the game.
        EXPECT_FALSE(eng::UiSystem::PointerDown(3, {5, 5}));
        // The listeners refer to this iteration's counters and the layer would overlap the next
        // case's buttons, so it is destroyed and a frame is stepped before going on.
        eng::Destroy(layer);
        Step();
        (void)bottomButton;
    }
}

TEST_F(PointerRoutingTest, DragOnAScrollListMovesItAndCancelsTheClick) {
    auto& view = world().CreateGameObject("View", nullptr, &canvas->transform());
    auto& viewRect = view.AddComponent<eng::RectTransform>();
    viewRect.sizeDelta = {300, 300};
    view.AddComponent<eng::Image>();
    view.AddComponent<eng::RectMask2D>();
    auto& scroll = view.AddComponent<eng::ScrollRect>();
    // Without inertia the content stays where the drag left it, so its position can be compared
    // exactly.
    scroll.inertia = false;
    auto& content = world().CreateGameObject("Content", nullptr, &view.transform());
    auto& contentRect = content.AddComponent<eng::RectTransform>();
    contentRect.anchorMin = contentRect.anchorMax = {0, 1};
    contentRect.pivot = {0, 1};
    contentRect.sizeDelta = {300, 900};
    scroll.content = eng::Ref<eng::RectTransform>(contentRect);
    int clicks = 0;
    // The view spans y 490 to 790 and the content hangs from its top edge, so once anchored there
    // the item is centred at 790 - 150 = 640. The press at the centre therefore starts on the
    // button.
    auto& item = MakeButton("Item", content, {150, -150}, clicks);
    item.GetComponent<eng::RectTransform>()->anchorMin = item.GetComponent<eng::RectTransform>()->anchorMax = {0, 1};
    eng::UiSystem::BuildFrame();
    eng::UiSystem::PointerDown(1, centre);
    for (int i = 1; i <= 10; ++i) eng::UiSystem::PointerMove(1, centre + glm::vec2(0, 20.f * static_cast<float>(i)));
    eng::UiSystem::PointerUp(1, centre + glm::vec2(0, 200));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(contentRect.anchoredPosition.y, 200.f, 1e-3f);
    // The content is 900 tall in a 300 view, which leaves 600 to scroll. The normalized value is 1
    // at the top and falls as the list moves, here to 2/3.
    EXPECT_NEAR(scroll.normalizedPosition().y, 1.f - 200.f / 600.f, 1e-4f);
    // Dragging past the end stops at the end.
    eng::UiSystem::BuildFrame();
    eng::UiSystem::PointerDown(1, centre);
    eng::UiSystem::PointerMove(1, centre + glm::vec2(0, 2000));
    eng::UiSystem::PointerUp(1, centre + glm::vec2(0, 2000));
    // The list was at 200 already, so a further 2000 is cut to the scroll range of 600.
    EXPECT_NEAR(contentRect.anchoredPosition.y, 600.f, 1e-3f);
    // A touch outside the viewport's mask does not reach the clipped item.
    eng::UiSystem::BuildFrame();
    EXPECT_EQ(eng::UiSystem::Raycast({360, 1000}), nullptr);
}
