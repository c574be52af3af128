// The authored game screen checked as a phone shows it, upright and on its side: every piece of
// the HUD and every control the player sees during play lies on the screen and clear of the others.
// Pieces that only stand in for a moment (the level label, the move hint, the cooldown ring) and
// the markers that follow characters are left out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameScene.h"
#include "game/play/MarketingMode.h"
#include "game/ui/UI_EnemyState.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/hud/UI_PlayerState.h"
#include "game/ui/hud/UI_PrankList.h"
#include "game/ui/hud/UI_PrankObjectiveProgress.h"
#include "game/ui/hud/UI_PrankToolPicked.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

// Loads the game scene once at level 1, then resizes the screen through five phone and tablet
// shapes and measures the interface in each. For every shape PlayScreen switches on the controls
// that play shows at different times, and BoxOf turns each piece into an upright rectangle in
// canvas units. The test then checks each rectangle against the canvas size and, through Overlap,
// against the others.
struct Box {
    std::string what;
    glm::vec2 min{0.f}, max{0.f};
};

// The box starts inside out, at plus and minus 1e9, so the first corner replaces both ends and the
// rest can only widen it. Without a RectTransform the failure is recorded and the inside-out box
// is returned; its width of -2e9 then fails the size check too, instead of passing unnoticed.
[[nodiscard]] Box BoxOf(const std::string& what, const eng::Component& c) {
    const eng::RectTransform* rect = c.gameObject().GetComponent<eng::RectTransform>();
    EXPECT_NE(rect, nullptr) << what;
    Box box{what, glm::vec2(1e9f), glm::vec2(-1e9f)};
    if (!rect) return box;
    for (const glm::vec2& corner : rect->GetCanvasCorners()) {
        box.min = glm::min(box.min, corner);
        box.max = glm::max(box.max, corner);
    }
    return box;
}

// The comparisons are strict, so pieces that merely touch are clear of each other: a box ending at
// x = 100 and one starting at x = 100 do not overlap.
[[nodiscard]] bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class GameSceneHudLayoutTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        GameEventsSystem::RemoveAllListenersOfAllEvents();
        GameEventsSystem::currentOrient = Orient::Portrait;
        GameScene::LoadAtLevel(1);
        ASSERT_TRUE(StepUntilScene("GameScene"));
        Step(2);
        scene = GameScene::Instance();
        ASSERT_NE(scene, nullptr);
    }
    // Screen size, marketing mode and start level are static and outlive the scene, and the last
    // case leaves the screen at 2048x1536, so they are put back for the next test.
    void TearDown() override {
        MarketingMode::Set(false);
        GameScene::startLevel = 0;
        eng::Screen::SetSize(720, 1280);
        ScreensFixture::TearDown();
    }

    // Everything that can be on screen together, each control shown as play would show it.
    [[nodiscard]] std::vector<Box> PlayScreen() {
        for (eng::Component* c : std::vector<eng::Component*>{scene->tgl_scope.Get(), scene->btn_SkipAnim.Get(), scene->rct_ToolUse.Get()})
            c->gameObject().SetActive(true);
        // The offer has to stand through the wait below, because its button is measured with the
        // rest.
        scene->btnBooster->Show(ItemID::Haste, 60.f, false);
        UI_PlayerState::Instance()->Talk("Walk into the sofa to hide a whoopee cushion in it.");
        // The boxes are read once, after this wait; a piece still moving into place would be
        // measured part of the way.
        StepSeconds(0.8f);
        std::vector<Box> boxes = {
            BoxOf("prank counter", *UI_PrankObjectiveProgress::Instance()),
            BoxOf("pause", *scene->btn_Setting),
            BoxOf("full map", *scene->tgl_scope),
            BoxOf("skip", *scene->btn_SkipAnim),
            BoxOf("tool panel", *scene->rct_ToolUse),
            BoxOf("prank list", *UI_PrankList::Instance()),
            BoxOf("tools in hand", *UI_PrankToolPicked::Instance()),
            BoxOf("enemy badge", *UI_EnemyState::Instance()->customButton),
            BoxOf("player face", *UI_PlayerState::Instance()->iconPlayer),
            BoxOf("talk bubble", *UI_PlayerState::Instance()->talkBubble),
            BoxOf("booster offer", *scene->btnBooster->btn),
        };
        return boxes;
    }

    GameScene* scene = nullptr;
};

TEST_F(GameSceneHudLayoutTest, EveryPieceIsOnScreenAndClearOfTheOthersInBothOrientations) {
    struct Case {
        const char* what;
        int width, height;
    };
    const Case cases[] = {
        {"tall phone", 720, 1280},
        {"narrow tall phone", 720, 1600},
        {"phone on its side", 1280, 720},
        {"wide phone on its side", 2400, 1080},
        {"tablet on its side", 2048, 1536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Screen::SetSize(c.width, c.height);
        // The canvas gets two frames to take on the new screen size before its own size and the
        // corners are read.
        Step(2);
        const eng::Canvas* canvas = scene->canScaler_UI.Get();
        ASSERT_NE(canvas, nullptr);
        // The limits come from the canvas and not from the pixel size in the case, because BoxOf
        // gives canvas coordinates.
        const glm::vec2 screen = canvas->size();
        const std::vector<Box> boxes = PlayScreen();
        for (const Box& box : boxes) {
            // A piece collapsed to no width could still lie inside the screen, so the width is
            // checked on its own.
            EXPECT_GT(box.max.x - box.min.x, 1.f) << box.what << " has no size";
            // Half a unit of slack on each side absorbs rounding in the layout.
            EXPECT_TRUE(box.min.x >= -0.5f && box.min.y >= -0.5f && box.max.x <= screen.x + 0.5f &&
                        box.max.y <= screen.y + 0.5f)
                << box.what << " leaves the screen " << screen.x << "x" << screen.y << ": (" << box.min.x << ", "
                << box.min.y << ")-(" << box.max.x << ", " << box.max.y << ")";
        }
        // Starting j at i + 1 compares each pair once and no piece with itself: 55 pairs for the
        // 11 boxes.
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].what << " covers " << boxes[j].what;
    }
}

}  // namespace
}  // namespace game::test
