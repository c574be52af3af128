// Every control a player may use (a finger or the mouse on the on-screen stick, the keys, a game
// controller) goes through the one joystick and moves the player the same way.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"

#include <functional>
#include <string>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/play/GameEventsSystem.h"
#include "game/player/PlayerInput.h"
#include "tests/engine/ui/JoystickRig.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using eng::Input;
using Action = eng::Input::TouchAction;

// The stick's area is the lower half of a 720x1280 screen; its ring is 200 wide (knob travel 100).
class PlayerInputTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        eng::Screen::SetSize(720, 1280);
        stick = &MakeJoystickRig(world());
        input = &world().CreateGameObject("Input").AddComponent<game::PlayerInput>();
        input->joystickMovement = eng::Ref<eng::Joystick>(stick);
        player = &MakePlayer();
        input->SetupPlayer(player);
        using E = game::GameEventsSystem;
        E::OnPlayerBeginGameMoving.AddListener([this] { ++begun; });
        E::OnPlayerStartMove.AddListener([this] { ++starts; });
        E::OnPlayerInputDrag.AddListener([this] { ++drags; });
        E::OnPlayerInputStop.AddListener([this] { ++stops; });
        Frames(2);
    }
    void TearDown() override {
        eng::UiSystem::Reset();
        PlayerFixture::TearDown();
    }

    // A finger lands, then moves on a later frame (a landing and a move in one frame land where
    // the move ends); a key or a pad only pushes, on the frame the finger would move.
    struct Drive {
        std::string name;
        std::function<void()> land, push, release;
    };
    struct Reading {
        glm::vec3 raw;
        glm::vec3 walked;
    };
    // Holds the control for half a second and lets go; the player's reading while held, and how far he went.
    Reading Run(const Drive& d) {
        const glm::vec3 start = body->position();
        if (d.land) d.land();
        Frames(1);
        d.push();
        Frames(25);
        const Reading r{player->RawInputMovement(), body->position() - start};
        d.release();
        Frames(2);
        EXPECT_EQ(player->RawInputMovement(), glm::vec3(0.f)) << d.name << ": released, the stick reads zero";
        Frames(200);  // he eases to a stop before the next control
        return r;
    }

    eng::Joystick* stick = nullptr;
    game::PlayerInput* input = nullptr;
    game::PlayerController* player = nullptr;
    int begun = 0, starts = 0, drags = 0, stops = 0;
};

TEST_F(PlayerInputTest, FingerMouseKeysAndAControllerMoveThePlayerAlike) {
    const glm::vec2 down{300.f, 300.f};
    const glm::vec2 out = down + glm::vec2(100.f, 100.f);  // up-right, beyond the rim: full length
    const Drive drives[] = {
        {"finger", [&] { Input::SimulateTouch(1, Action::Down, down); }, [&] { Input::SimulateTouch(1, Action::Move, out); },
         [&] { Input::SimulateTouch(1, Action::Up, out); }},
        {"mouse", [&] { Input::SimulateMouseButton(0, true, down); }, [&] { Input::SimulateMouseMove(out); },
         [&] { Input::SimulateMouseButton(0, false, out); }},
        {"keys W+D", {}, [] { Input::SimulateKey(eng::KeyCode::W, true); Input::SimulateKey(eng::KeyCode::D, true); },
         [] { Input::SimulateKey(eng::KeyCode::W, false); Input::SimulateKey(eng::KeyCode::D, false); }},
        {"arrows", {}, [] { Input::SimulateKey(eng::KeyCode::UpArrow, true); Input::SimulateKey(eng::KeyCode::RightArrow, true); },
         [] { Input::SimulateKey(eng::KeyCode::UpArrow, false); Input::SimulateKey(eng::KeyCode::RightArrow, false); }},
        {"controller stick", [] { Input::SimulatePadConnected(0, true); }, [] {
             Input::SimulatePadAxis(0, Input::PadAxis::LeftX, 0.75f);
             Input::SimulatePadAxis(0, Input::PadAxis::LeftY, -0.75f);  // pads report y downwards
         }, [] { Input::SimulatePadAxis(0, Input::PadAxis::LeftX, 0.f); Input::SimulatePadAxis(0, Input::PadAxis::LeftY, 0.f); }},
        {"controller d-pad", {}, [] {
             Input::SimulatePadButton(0, Input::PadButton::DpadUp, true);
             Input::SimulatePadButton(0, Input::PadButton::DpadRight, true);
         }, [] {
             Input::SimulatePadButton(0, Input::PadButton::DpadUp, false);
             Input::SimulatePadButton(0, Input::PadButton::DpadRight, false);
         }},
    };
    const float d = std::sqrt(0.5f);
    Reading first{};
    int expectedStarts = 0;
    for (const Drive& drive : drives) {
        const Reading r = Run(drive);
        ++expectedStarts;
        EXPECT_NEAR(r.raw.x, d, 1e-3f) << drive.name;
        EXPECT_NEAR(r.raw.z, d, 1e-3f) << drive.name;
        EXPECT_EQ(r.raw.y, 0.f);
        if (&drive == &drives[0]) first = r;
        EXPECT_NEAR(glm::length(r.walked - first.walked), 0.f, 0.02f) << drive.name << " walks as far, the same way";
        EXPECT_EQ(starts, expectedStarts) << drive.name << ": one start per press";
        EXPECT_EQ(stops, expectedStarts) << drive.name << ": one stop per release";
    }
    EXPECT_GT(glm::length(first.walked), 0.1f);
    EXPECT_EQ(begun, 1) << "the level's first move is announced once";
    EXPECT_GT(drags, 6 * 20);
}

TEST_F(PlayerInputTest, NothingReachesThePlayerWhileTheCameraIsZoomedOrAfterTheGameEnds) {
    camera->gameplayCamera = eng::Ref<eng::Camera>(&world().CreateGameObject("Lens").AddComponent<eng::Camera>());
    Input::SimulateKey(eng::KeyCode::W, true);
    camera->SetZoom(true, false, true);
    Frames(5);
    EXPECT_EQ(player->RawInputMovement(), glm::vec3(0.f));
    EXPECT_EQ(begun, 1) << "the stick still reports its use";
    camera->SetZoom(false, false, true);
    Frames(2);
    EXPECT_NEAR(player->RawInputMovement().z, 1.f, 1e-6f);
    gm->IsGameEnd = true;
    Input::SimulateKey(eng::KeyCode::W, false);
    Input::SimulateKey(eng::KeyCode::S, true);
    Frames(5);
    EXPECT_NEAR(player->RawInputMovement().z, 1.f, 1e-6f) << "after the end the player is not fed";
}

TEST_F(PlayerInputTest, AFingerOnTheStickOutranksTheKeys) {
    Input::SimulateKey(eng::KeyCode::A, true);
    Frames(2);
    EXPECT_NEAR(player->RawInputMovement().x, -1.f, 1e-6f);
    Input::SimulateTouch(1, Action::Down, {300.f, 300.f});
    Frames(1);
    Input::SimulateTouch(1, Action::Move, {300.f, 400.f});
    Frames(2);
    EXPECT_NEAR(player->RawInputMovement().z, 1.f, 1e-5f) << "the finger's up, not the key's left";
    EXPECT_NEAR(player->RawInputMovement().x, 0.f, 1e-5f);
    Input::SimulateTouch(1, Action::Up, {300.f, 400.f});
    Frames(3);
    EXPECT_NEAR(player->RawInputMovement().x, -1.f, 1e-6f) << "the key still held takes over again";
}

}  // namespace
