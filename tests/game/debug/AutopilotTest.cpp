// The autopilot playing through the on-screen joystick only: a simulated finger on the stick, the
// real input, interface, player and level objects in between.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/debug/Autopilot.h"
#include "game/level/PrankToolBundle.h"
#include "game/player/PlayerInput.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using S = game::PrankObjectiveState;

// Puts a full touch HUD under the base player fixture and lets the autopilot play one errand
// through it. SetUp builds the canvas, the stick area with its ring, the Joystick on that area and
// a PlayerInput that reads it. The test then places a bundle, a target and a player, joins the
// player to the input, adds the Autopilot and steps frames until the target reports Ready. The
// player has to exist before SetupPlayer is called, which is why that call sits in the test and
// not in SetUp.
class AutopilotTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        eng::Screen::SetSize(720, 1280);
        auto& canvas = world().CreateGameObject("HUD").AddComponent<eng::Canvas>();
        auto& area = world().CreateGameObject("StickArea", nullptr, &canvas.transform());
        auto& areaRect = area.AddComponent<eng::RectTransform>();
        // The anchors span the full width and 0.4 of the height, and a zero sizeDelta adds nothing
        // to that span: on a 720 by 1280 canvas the area is 720 by 512.
        areaRect.anchorMin = {0.f, 0.f};
        areaRect.anchorMax = {1.f, 0.4f};
        areaRect.sizeDelta = {0.f, 0.f};
        area.AddComponent<eng::Image>().color = {1.f, 1.f, 1.f, 0.f};
        auto& ring = world().CreateGameObject("Ring", nullptr, &area.transform());
        auto& ringRect = ring.AddComponent<eng::RectTransform>();
        ringRect.sizeDelta = {240.f, 240.f};
        // The ring lies inside the stick area, so it stops taking raycasts itself and leaves them
        // to the area, which carries the Joystick.
        ring.AddComponent<eng::Image>().raycastTarget = false;
        stick = &area.AddComponent<eng::Joystick>();
        stick->background = eng::Ref<eng::RectTransform>(&ringRect);
        input = &world().CreateGameObject("Input").AddComponent<game::PlayerInput>();
        input->joystickMovement = eng::Ref<eng::Joystick>(stick);
    }

    eng::Joystick* stick = nullptr;
    game::PlayerInput* input = nullptr;
};

TEST_F(AutopilotTest, FetchesTheGlueAndGluesTheChairByTheJoystickAlone) {
    auto& bundle = *Place("Level/Bundles/Bundle_TuSach", {4.f, 0.f, 0.f}).GetComponent<game::PrankToolBundle>();
    game::PrankObjective& chair = Target("GheTua", {-3.f, 0.f, 4.f});
    chair.Setup();
    game::PlayerController& player = MakePlayer({0.f, 0.9f, -2.f});
    input->SetupPlayer(&player);
    auto& pilot = world().CreateGameObject("Autopilot").AddComponent<game::Autopilot>();

    bool steered = false;
    // The frame limit turns a stuck run into failed expectations below instead of an endless loop.
    for (int frame = 0; frame < 3000 && chair.State() != S::Ready; ++frame) {
        Frames(1);
        // Latched, because the stick may already be released by the frame on which the loop ends.
        steered = steered || stick->IsHeld();
    }
    EXPECT_TRUE(steered) << "it held the on-screen stick";
    EXPECT_TRUE(bundle.isPicked()) << "player at " << player.GetPos().x << "," << player.GetPos().z << " bundle at "
                                   << bundle.GetPos().x << "," << bundle.GetPos().z;
    EXPECT_EQ(chair.State(), S::Ready) << "last intent: " << game::AutopilotPlanner::Name(pilot.LastDecision().intent);

    // With nothing left to do it lets go of the stick.
    Frames(5);
    EXPECT_FALSE(stick->IsHeld());
}

}  // namespace
