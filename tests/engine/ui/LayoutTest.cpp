/*
 * Builds small canvases, lets UiSystem::BuildFrame lay them out, and compares the resulting sizes
 * and corners with values worked out by hand. Anchors, pivots and group settings are inputs; after
 * changing them or the screen size, BuildFrame has to run again before sizes, corners or the draw
 * list are read. Canvas coordinates start at the bottom left with y pointing up, so positions
 * measured from the top are subtracted from 1280. Canvas scaling itself is checked through a
 * static function that needs no world.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

class LayoutTest : public TestWorld {
protected:
    // Screen size and UI state are reached through static calls, so they would carry over into
    // later tests if they were not put back here.
    void TearDown() override {
        eng::Screen::SetSize(720, 1280);
        eng::UiSystem::Reset();
        TestWorld::TearDown();
    }
    // A match of 0 scales by screen width and 1 by height; values between blend the two.
    eng::Canvas& MakeCanvas(float match) {
        auto& go = world().CreateGameObject("Canvas");
        auto& canvas = go.AddComponent<eng::Canvas>();
        canvas.referenceResolution = {720, 1280};
        canvas.matchWidthOrHeight = match;
        return canvas;
    }
    // Leaves the anchors and pivot at their defaults, which centre the child in its parent; tests
    // that need another corner set them afterwards.
    eng::RectTransform& Child(eng::GameObject& parent, const char* name) {
        auto& go = world().CreateGameObject(name, nullptr, &parent.transform());
        return go.AddComponent<eng::RectTransform>();
    }
};

TEST(CanvasScaler, ScaleFactorMatchesWidthHeightOrBlend) {
    struct Case {
        glm::vec2 screen;
        float match;
        float expected;
    };
    const std::vector<Case> cases = {
        {{1440, 2560}, 0.f, 2.f},   {{1440, 2560}, 1.f, 2.f},   {{1280, 720}, 0.f, 1280.f / 720.f},
        {{1280, 720}, 1.f, 720.f / 1280.f}, {{1280, 720}, 0.5f, 1.f}, {{720, 1280}, 0.3f, 1.f},
    };
    // The blend works on ratios, not on a plain average: at 1280x720 the width ratio is 16/9 and
    // the height ratio 9/16, and a match of 0.5 gives 1, where averaging would give about 1.17.
    for (const Case& c : cases)
        EXPECT_NEAR(eng::Canvas::ScaleFactorFor(c.screen, {720, 1280}, c.match), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST_F(LayoutTest, AnchorsAndPivotInPortraitAndLandscape) {
    auto& canvas = MakeCanvas(1.f);  // match height: the canvas is always 1280 units tall
    // A 200x100 badge pinned 20 units from the top-right corner.
    auto& badge = Child(canvas.gameObject(), "Badge");
    // With both anchors on one point, sizeDelta is the full size. The pivot sits at the badge's
    // own top-right corner, so the offset of -20 is the gap to the canvas edges.
    badge.anchorMin = badge.anchorMax = {1, 1};
    badge.pivot = {1, 1};
    badge.anchoredPosition = {-20, -20};
    badge.sizeDelta = {200, 100};
    // A bar stretched across the bottom with 10-unit margins, 50 tall.
    auto& bar = Child(canvas.gameObject(), "Bar");
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    // Along the stretched x axis sizeDelta is added to the anchor span: 720 - 20 = 700 in
    // portrait, centred by the pivot into 10..710. Along y the anchors coincide, so 50 is the
    // height itself.
    bar.sizeDelta = {-20, 50};
    bar.anchoredPosition = {0, 10};
    struct Case {
        int w, h;
        float canvasWidth;
    };
    // In landscape the scale is 720 / 1280 = 0.5625, which makes the canvas 1280 / 0.5625, about
    // 2275.6 units wide, while the height stays 1280.
    for (const Case& c : {Case{720, 1280, 720.f}, Case{1280, 720, 1280.f * 1280.f / 720.f}}) {
        SCOPED_TRACE(c.w);
        eng::Screen::SetSize(c.w, c.h);
        eng::UiSystem::BuildFrame();
        EXPECT_NEAR(canvas.size().y, 1280.f, 1e-3f);
        EXPECT_NEAR(canvas.size().x, c.canvasWidth, 1e-2f);
        const auto bc = badge.GetCanvasCorners();  // bottom-left, top-left, top-right, bottom-right
        EXPECT_NEAR(bc[2].x, c.canvasWidth - 20.f, 1e-2f);
        EXPECT_NEAR(bc[2].y, 1260.f, 1e-2f);
        EXPECT_NEAR(bc[0].x, c.canvasWidth - 220.f, 1e-2f);
        EXPECT_NEAR(bc[0].y, 1160.f, 1e-2f);
        const auto sc = bar.GetCanvasCorners();
        EXPECT_NEAR(sc[0].x, 10.f, 1e-2f);
        EXPECT_NEAR(sc[0].y, 10.f, 1e-2f);
        EXPECT_NEAR(sc[2].x, c.canvasWidth - 10.f, 1e-2f);
        EXPECT_NEAR(sc[2].y, 60.f, 1e-2f);
    }
}

TEST_F(LayoutTest, NestedScaleAndRotationAndHiddenByZeroScale) {
    auto& canvas = MakeCanvas(0.f);
    auto& panel = Child(canvas.gameObject(), "Panel");
    panel.sizeDelta = {400, 400};
    panel.transform().SetLocalScale({0.5f, 0.5f, 1});
    auto& inner = Child(panel.gameObject(), "Inner");
    inner.sizeDelta = {100, 100};
    inner.anchoredPosition = {100, 0};
    inner.transform().SetLocalEulerAngles({0, 0, 90});
    eng::UiSystem::BuildFrame();
    // Canvas centre (360, 640); the inner box sits 100 * 0.5 to the right of it, 50 units wide.
    const auto c = inner.GetCanvasCorners();
    // The midpoint of two opposite corners is the centre whatever the rotation, so the 90 degree
    // turn does not affect this check.
    glm::vec2 centre = (c[0] + c[2]) * 0.5f;
    EXPECT_NEAR(centre.x, 410.f, 1e-2f);
    EXPECT_NEAR(centre.y, 640.f, 1e-2f);
    EXPECT_NEAR(glm::length(c[1] - c[0]), 50.f, 1e-2f);
    EXPECT_TRUE(inner.ContainsCanvasPoint({410, 640}));
    // At zero scale the inner box collapses onto the panel's centre, (360, 640). That very point
    // is probed below, so a collapsed box must not count as hit even there.
    panel.transform().SetLocalScale({0, 0, 1});
    eng::UiSystem::BuildFrame();
    EXPECT_FALSE(inner.ContainsCanvasPoint({360, 640}));
}

TEST_F(LayoutTest, VerticalAndGridGroupsPlaceChildrenFromTheTopLeft) {
    auto& canvas = MakeCanvas(0.f);
    auto& column = Child(canvas.gameObject(), "Column");
    column.anchorMin = column.anchorMax = {0, 1};
    column.pivot = {0, 1};
    column.sizeDelta = {300, 100};
    auto& group = column.gameObject().AddComponent<eng::VerticalLayoutGroup>();
    group.padding = {10, 10, 5, 5};
    group.spacing = {0, 8};
    group.fitHeightToContent = true;
    for (int i = 0; i < 3; ++i) Child(column.gameObject(), "Row").sizeDelta = {100, 40};
    // The row keeps its child index, so GetChild(2) below is still the third row although it is
    // placed second.
    column.transform().GetChild(1).gameObject().SetActive(false);  // inactive rows take no place
    eng::UiSystem::BuildFrame();
    // Fitting the height replaces the 100 set in sizeDelta: two active rows, one gap and the
    // vertical padding make 98.
    EXPECT_NEAR(column.size().y, 5 + 40 + 8 + 40 + 5, 1e-3f);
    auto& third = *column.transform().GetChild(2).gameObject().GetComponent<eng::RectTransform>();
    const auto c = third.GetCanvasCorners();
    EXPECT_NEAR(c[1].x, 10.f, 1e-3f);                   // top-left x
    EXPECT_NEAR(c[1].y, 1280.f - 5.f - 40.f - 8.f, 1e-3f);  // below the first row

    auto& grid = Child(canvas.gameObject(), "Grid");
    grid.anchorMin = grid.anchorMax = {0, 1};
    grid.pivot = {0, 1};
    // Three cells and two gaps take 320 of the 330 units; a fourth cell would need 430.
    grid.sizeDelta = {330, 0};
    auto& g = grid.gameObject().AddComponent<eng::GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 10};
    g.fitHeightToContent = true;
    for (int i = 0; i < 5; ++i) Child(grid.gameObject(), "Cell");
    eng::UiSystem::BuildFrame();
    EXPECT_NEAR(grid.size().y, 50 + 10 + 50, 1e-3f);  // three columns fit 330, so two rows
    // Index 3 is the first cell of the second row, so it is back at x 0 and one cell plus one gap,
    // 60 units, below the top.
    auto& fourth = *grid.transform().GetChild(3).gameObject().GetComponent<eng::RectTransform>();
    EXPECT_NEAR(fourth.GetCanvasCorners()[1].x, 0.f, 1e-3f);
    EXPECT_NEAR(fourth.GetCanvasCorners()[1].y, 1280.f - 60.f, 1e-3f);
}

TEST_F(LayoutTest, TextWrapsAtTheBoxWidthAndRadialFillEmitsGeometry) {
    auto& canvas = MakeCanvas(0.f);
    auto& label = Child(canvas.gameObject(), "Label");
    auto& text = label.gameObject().AddComponent<eng::Text>();
    text.fontSize = 30;
    text.text = "steal the cake then glue the chair";
    const float oneLine = text.PreferredSize().x;
    const auto lines = text.Layout(oneLine * 0.4f);
    // Two lines could hold at most 0.8 of the full width plus the space dropped at the break, so
    // at least three are needed.
    EXPECT_GE(lines.size(), 3u);
    for (const auto& l : lines) {
        EXPECT_LE(l.width, oneLine * 0.4f + 1e-3f);
        // Has to stop the test on an empty line, since front() on an empty container is undefined.
        ASSERT_FALSE(l.glyphs.empty());
        EXPECT_NE(l.glyphs.front().codepoint, U' ');  // words move whole, no leading space
    }
    auto& ring = Child(canvas.gameObject(), "Ring");
    auto& image = ring.gameObject().AddComponent<eng::Image>();
    image.type = eng::Image::Type::Filled;
    image.fillAmount = 0.f;
    eng::UiSystem::BuildFrame();
    // Baseline with nothing filled. The label's geometry is part of both counts, so the growth
    // after raising fillAmount comes from the ring alone.
    const size_t emptyVerts = eng::UiSystem::DrawList().vertices.size();
    image.fillAmount = 0.25f;
    eng::UiSystem::BuildFrame();
    EXPECT_GT(eng::UiSystem::DrawList().vertices.size(), emptyVerts + 3);
}
