/*
 * Drives the static Input state with hand-made SDL events and with the Simulate calls, then reads
 * it back through the queries that game code uses. A test feeds in some input, calls Frame(),
 * which runs Input::BeginFrame, and checks what that frame reports; another Frame() with nothing
 * new shows that states such as down, up, Began and Ended last for one frame. Keys, mouse, touches
 * and controllers are covered, along with what happens to held input when the window loses focus
 * or the pointer leaves.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace {

using eng::Input;
using eng::KeyCode;
using eng::TouchPhase;
using Action = eng::Input::TouchAction;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // Unequal sides make a mix-up of width and height show in the expected positions.
        eng::Screen::SetSize(100, 200);
    }
    void TearDown() override {
        Input::Reset();
        // The screen size is static as well, so later tests in the same process would otherwise
        // see 100x200.
        eng::Screen::SetSize(720, 1280);
    }
    static void Frame() { Input::BeginFrame(); }

    static SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        // Only the scancode, the key's place on the keyboard, is filled in. The layout-dependent
        // keysym.sym stays 0, so the mapping has to work without it.
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        // SDL puts SDL_TOUCH_MOUSEID here for mouse events that it made from touches; any other
        // value stands for a mouse.
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event MouseMotion(int x, int y) {
        // The button mask in motion.state stays 0, so whether a drag is going on has to follow
        // from the button events before it.
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // The same touch device for every finger, so two fingers differ by fingerId alone.
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        // Finger positions are fractions of the window from 0 to 1, with y running down, whereas
        // mouse events carry pixels.
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

// The three answers for one key as a single value, so that a check also catches a flag that should
// not be set.
struct KeyState {
    bool held, down, up;
    bool operator==(const KeyState&) const = default;
};
KeyState StateOf(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }

TEST_F(InputTest, KeyGoesDownIsHeldAndComesUpAcrossFrames) {
    Input::SimulateKey(KeyCode::A, true);
    EXPECT_EQ(StateOf(KeyCode::A), (KeyState{false, false, false})) << "nothing changes before the frame starts";
    Frame();
    EXPECT_EQ(StateOf(KeyCode::A), (KeyState{true, true, false}));
    Frame();
    EXPECT_EQ(StateOf(KeyCode::A), (KeyState{true, false, false}));
    Input::SimulateKey(KeyCode::A, false);
    Frame();
    EXPECT_EQ(StateOf(KeyCode::A), (KeyState{false, false, true}));
    Frame();
    EXPECT_EQ(StateOf(KeyCode::A), (KeyState{false, false, false}));
    EXPECT_EQ(StateOf(KeyCode::B), (KeyState{false, false, false}));
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesAreSpreadOverTwoFrames) {
    // One key changes at most once per frame here. If both changes were taken in together, the tap
    // would leave no trace in the queries.
    Input::SimulateKey(KeyCode::Space, true);
    Input::SimulateKey(KeyCode::Space, false);
    Input::SimulateKey(KeyCode::E, true);  // waits behind the release, keeping the order
    Frame();
    EXPECT_EQ(StateOf(KeyCode::Space), (KeyState{true, true, false}));
    // The toggle follows the press of Space: true in the frame it goes down, false in the frame it
    // comes up.
    EXPECT_TRUE(Input::MarketingTogglePressed());
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
    Frame();
    EXPECT_EQ(StateOf(KeyCode::Space), (KeyState{false, false, true}));
    EXPECT_FALSE(Input::MarketingTogglePressed());
    EXPECT_EQ(StateOf(KeyCode::E), (KeyState{true, true, false}));
}

TEST_F(InputTest, SdlKeyEventsMapByPlaceAndIgnoreRepeats) {
    Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
    // Different keys do not hold each other up: W, 0 and F12 all go down in the same frame.
    Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_0));
    Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F12));
    Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_Q, 1));  // auto-repeat of a key never seen going down
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::Alpha0));
    EXPECT_TRUE(Input::GetKey(KeyCode::F12));
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
    Input::HandleSdlEvent(Key(SDL_KEYUP, SDL_SCANCODE_W));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(InputTest, EscapeAndTheAndroidBackButtonAreTheBackKey) {
    for (const SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        SCOPED_TRACE(code);
        // Both scancodes map to Escape. Without the reset the key would still be held from the
        // first pass and the second press would not be a new one.
        Input::Reset();
        Input::HandleSdlEvent(Key(SDL_KEYDOWN, code));
        Frame();
        EXPECT_TRUE(Input::BackPressed());
        Frame();
        EXPECT_FALSE(Input::BackPressed()) << "once per press, not while held";
        EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    }
}

TEST_F(InputTest, ArrowsAndWasdFeedOneDirection) {
    // One over the square root of two: each part of a diagonal whose length is 1.
    const float d = 0.70710678f;
    struct Case {
        std::vector<KeyCode> keys;
        glm::vec2 expected;
    };
    const std::vector<Case> cases = {
        {{}, {0.f, 0.f}},
        {{KeyCode::W}, {0.f, 1.f}},
        {{KeyCode::UpArrow}, {0.f, 1.f}},
        {{KeyCode::S}, {0.f, -1.f}},
        {{KeyCode::LeftArrow}, {-1.f, 0.f}},
        {{KeyCode::D}, {1.f, 0.f}},
        {{KeyCode::W, KeyCode::D}, {d, d}},
        {{KeyCode::DownArrow, KeyCode::A}, {-d, -d}},
        {{KeyCode::W, KeyCode::UpArrow}, {0.f, 1.f}},  // the same way twice is not faster
        {{KeyCode::A, KeyCode::RightArrow}, {0.f, 0.f}},
        {{KeyCode::W, KeyCode::S, KeyCode::D}, {1.f, 0.f}},
    };
    for (const Case& c : cases) {
        // Lets go of the keys of the case before, which would otherwise add to this direction.
        Input::Reset();
        for (KeyCode k : c.keys) Input::SimulateKey(k, true);
        Frame();
        const glm::vec2 dir = Input::KeyboardDirection();
        EXPECT_NEAR(dir.x, c.expected.x, 1e-5f) << "case with " << c.keys.size() << " keys";
        EXPECT_NEAR(dir.y, c.expected.y, 1e-5f) << "case with " << c.keys.size() << " keys";
    }
}

TEST_F(InputTest, MouseIsOneTouchWithPhases) {
    // Screen 100x200: SDL's y runs down from the top, ours up from the bottom.
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10.f, 180.f));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseFingerId);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::HandleSdlEvent(MouseMotion(15, 30));
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The pointer went from (10, 180) to (15, 170) in upward coordinates, so moving down the
    // window gives a negative y.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5.f, -10.f));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0.f));

    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 15, 30));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A finished touch stays listed for the one frame in which it reads Ended, and is gone in the
    // next.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // Moving without a button pressed moves the pointer only.
    Input::HandleSdlEvent(MouseMotion(50, 50));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(50.f, 150.f));
}

TEST_F(InputTest, MouseEventsThatSdlMadeFromTouchesAreNotCountedTwice) {
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    // The same spot as the finger, since half of 100x200 is (50, 100). Only the mouse id tells
    // that this is a copy.
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 100, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, FingersGetSmallIdsAndLiveTheirPhases) {
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f));
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 1002, 0.5f, 1.f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL's finger ids can be any number; here they are replaced by small ones that start at 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    // x is 0.25 * 100 = 25 and y is (1 - 0.25) * 200 = 150. The second finger's y of 1 is the
    // bottom edge, which reads 0.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(25.f, 150.f));
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(50.f, 0.f));

    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 1001, 0.25f, 0.25f));
    Input::HandleSdlEvent(Finger(SDL_FINGERMOTION, 1002, 0.6f, 1.f));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);

    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 1003, 0.f, 0.f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The list closed up when the first finger left, so the second moved from index 1 to 0. Follow
    // a finger by its fingerId, not by its index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1) << "a lifted finger's id is given out again";
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, QuickTapIsSeenBeganThenEnded) {
    Input::SimulateTouch(5, Action::Down, {10.f, 10.f});
    // Both events arrive before a frame starts. The release waits for the second frame, and its
    // own position comes with it.
    Input::SimulateTouch(5, Action::Up, {12.f, 10.f});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(12.f, 10.f));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SimulatedMouseDrivesButtonsAndTheMouseTouch) {
    // Simulated positions are already in screen pixels with y up, so they come back unflipped,
    // unlike those of SDL events.
    Input::SimulateMouseButton(0, true, {40.f, 60.f});
    Input::SimulateMouseMove({45.f, 70.f});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << "moving in the frame it began keeps it Began";
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(45.f, 70.f));
    Input::SimulateMouseButton(1, true, {45.f, 70.f});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 1) << "only the left button is a touch";
    // Asking for a button that was never pressed simply reads as up.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, LosingFocusReleasesEverything) {
    Input::SimulateKey(KeyCode::W, true);
    Input::SimulateTouch(1, Action::Down, {1.f, 1.f});
    Frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // No key or finger release is sent; the loss of focus alone has to end what is held.
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::HandleSdlEvent(e);
    Frame();
    EXPECT_EQ(StateOf(KeyCode::W), (KeyState{false, false, true}));
    ASSERT_EQ(Input::touchCount(), 1);
    // Canceled and not Ended, so game code can tell an interrupted touch from a lifted finger.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::KeyboardDirection(), glm::vec2(0.f));
}

// A controller's button or stick held as the window loses focus: its release may go to the other
// window, so the pad reads as let go; pressing again afterwards counts.
TEST_F(InputTest, LosingFocusLetsGoOfTheControllers) {
    Input::SimulatePadConnected(0, true);
    Input::SimulatePadButton(0, Input::PadButton::A, true);
    Input::SimulatePadAxis(0, Input::PadAxis::LeftX, 1.f);
    Frame();
    ASSERT_TRUE(Input::GetPadButton(Input::PadButton::A));
    ASSERT_NE(Input::GamepadDirection(), glm::vec2(0.f));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::HandleSdlEvent(e);
    Frame();
    EXPECT_FALSE(Input::GetPadButton(Input::PadButton::A));
    EXPECT_EQ(Input::GamepadDirection(), glm::vec2(0.f));
    EXPECT_EQ(Input::gamepadCount(), 1) << "the pad stays plugged in";
    Input::SimulatePadButton(0, Input::PadButton::A, true);
    Frame();
    EXPECT_TRUE(Input::GetPadButton(Input::PadButton::A));
}

// Game controllers as one more stick, plugged in and out at any time, and the mouse letting go of
// what it held when it leaves the window.
void PushStick(int pad, float x, float y) {
    // Raw values as a pad reports them, y down and not yet clamped. They stay in force until the
    // next report, so a stick remains pushed over later frames.
    Input::SimulatePadAxis(pad, Input::PadAxis::LeftX, x);
    Input::SimulatePadAxis(pad, Input::PadAxis::LeftY, y);
}

TEST_F(InputTest, TheLeftStickReadsPastItsDeadZoneWithYUp) {
    Input::SimulatePadConnected(0, true);
    struct Case {
        glm::vec2 reported;  // as the pad gives it, y down
        glm::vec2 reads;
    };
    // The travel left beyond the dead zone. With the edge at 0.15 it is 0.85, so a push of 0.575
    // reads (0.575 - 0.15) / 0.85 = 0.5.
    const float live = 1.f - Input::kPadDeadZone;
    const Case cases[] = {
        {{0.1f, 0.f}, {0.f, 0.f}},
        {{0.f, -0.15f}, {0.f, 0.f}},                   // on the edge: still zero
        {{0.f, -1.f}, {0.f, 1.f}},                     // pushed away from the player reads up
        {{0.575f, 0.f}, {(0.575f - 0.15f) / live, 0.f}},  // from zero again past the edge
        {{1.f, 1.f}, {0.7071f, -0.7071f}},             // a corner is held to the unit disc
        {{-2.f, 0.f}, {-1.f, 0.f}},                    // out-of-range reports are clamped
    };
    for (const Case& c : cases) {
        // Both axes are overwritten for each case, so no reset is needed between them.
        PushStick(0, c.reported.x, c.reported.y);
        Frame();
        const glm::vec2 got = Input::GamepadDirection();
        EXPECT_NEAR(got.x, c.reads.x, 1e-3f) << c.reported.x << "," << c.reported.y;
        EXPECT_NEAR(got.y, c.reads.y, 1e-3f) << c.reported.x << "," << c.reported.y;
    }
}

TEST_F(InputTest, TheDpadWinsOverTheStickAndItsDiagonalIsNormalised) {
    Input::SimulatePadConnected(0, true);
    // Pulled towards the player, which alone would read (0, -1), the opposite of the d-pad's up.
    PushStick(0, 0.f, 1.f);
    Input::SimulatePadButton(0, Input::PadButton::DpadUp, true);
    Input::SimulatePadButton(0, Input::PadButton::DpadLeft, true);
    Frame();
    EXPECT_NEAR(Input::GamepadDirection().x, -0.7071f, 1e-3f);
    EXPECT_NEAR(Input::GamepadDirection().y, 0.7071f, 1e-3f);
    Input::SimulatePadButton(0, Input::PadButton::DpadUp, false);
    Input::SimulatePadButton(0, Input::PadButton::DpadLeft, false);
    Frame();
    // The stick was never let go, so its reading returns as soon as the d-pad is released.
    EXPECT_NEAR(Input::GamepadDirection().y, -1.f, 1e-3f) << "the stick again";
}

TEST_F(InputTest, PadsComeAndGoAndTheStrongestReadingWins) {
    // Sent before the pad is connected, so it must have no effect.
    PushStick(0, 1.f, 0.f);
    Frame();
    EXPECT_EQ(Input::GamepadDirection(), glm::vec2(0.f)) << "a pad never announced is not read";
    EXPECT_EQ(Input::gamepadCount(), 0);

    Input::SimulatePadConnected(0, true);
    Input::SimulatePadConnected(1, true);
    PushStick(0, 0.5f, 0.f);
    PushStick(1, 0.f, 1.f);
    Frame();
    EXPECT_EQ(Input::gamepadCount(), 2);
    // Pad 0 reads about 0.41 along x and pad 1 reads a full 1 along -y. The stronger one is taken
    // whole; the two are not added up.
    EXPECT_NEAR(Input::GamepadDirection().y, -1.f, 1e-3f);

    // Unplugged with its stick pushed: it must not keep the player walking.
    Input::SimulatePadConnected(1, false);
    Frame();
    EXPECT_EQ(Input::gamepadCount(), 1);
    EXPECT_NEAR(Input::GamepadDirection().x, (0.5f - 0.15f) / 0.85f, 1e-3f);
    Input::SimulatePadConnected(1, true);
    Frame();
    // Pad 0 still pushes along x only, so any y here could only come from the push pad 1 had
    // before it was unplugged.
    EXPECT_NEAR(Input::GamepadDirection().y, 0.f, 1e-3f) << "plugged back in, it starts at rest";

    // Real controller events of a pad SDL never announced are dropped too.
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 7;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The far right of SDL's signed 16-bit axis range. Were it let in, it would read 1 and win
    // over pad 0's 0.41.
    e.caxis.value = 32767;
    Input::HandleSdlEvent(e);
    // SDL_Event is a union, so it is zeroed before another member is filled in.
    e = {};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = 7;
    Input::HandleSdlEvent(e);
    Frame();
    // Removing an unknown device must not lower the count: pads 0 and 1 are still connected.
    EXPECT_EQ(Input::gamepadCount(), 2);
    EXPECT_NEAR(Input::GamepadDirection().x, (0.5f - 0.15f) / 0.85f, 1e-3f);
}

TEST_F(InputTest, TheMouseLeavingTheWindowCancelsItsFinger) {
    Input::SimulateMouseButton(0, true, {10.f, 10.f});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    // The button has not been released at this point, so the touch ends while the button stays
    // held.
    Input::HandleSdlEvent(leave);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, eng::TouchPhase::Canceled);
    Input::SimulateMouseMove({50.f, 50.f});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0) << "moving back in with the button held is no touch";
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the button itself is still down";
    Input::SimulateMouseButton(0, false, {50.f, 50.f});
    // The release gets a frame of its own before the new press.
    Frame();
    Input::SimulateMouseButton(0, true, {60.f, 60.f});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1) << "the next press is a new finger";
    EXPECT_EQ(Input::GetTouch(0).phase, eng::TouchPhase::Began);
    // The simulated leave has the same effect as the SDL window event above.
    Input::SimulateMouseLeave();
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, eng::TouchPhase::Canceled);
}

}  // namespace
