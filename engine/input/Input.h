#pragma once
#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

#include "engine/input/InputFrame.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace eng {

// What the player is pressing, sampled once per frame: keys, mouse buttons, the mouse as one
// touch, and real touches. Positions are screen pixels (Screen's size) with the origin at the
// bottom left.
//
// Events (from the window's pump through HandleSdlEvent, or from the autopilot and tests through
// the Simulate calls) are queued and take effect at the next BeginFrame, which runs once per frame
// in the App's input phase. "Down" and "Up" queries are true for the one frame after the change.
// A press and its release that arrive between the same two frames are spread over two frames, so
// a quick tap is never lost. Main thread only.
class InputSource;

class Input {
public:
    enum class TouchAction { Down, Move, Up };

    static void HandleSdlEvent(const SDL_Event& event);
    static void BeginFrame();
    // Forgets every key, button, touch and queued event of the current App (tests without an App;
    // each App starts with its own empty input state).
    static void Reset();

    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    // Escape, the device back key, went down this frame.
    [[nodiscard]] static bool BackPressed() { return GetKeyDown(KeyCode::Escape); }
    // Space, the marketing-mode toggle of the game scene, went down this frame.
    [[nodiscard]] static bool MarketingTogglePressed() { return GetKeyDown(KeyCode::Space); }
    // Arrow keys and WASD as one stick: x right, y up (forward), length at most 1.
    [[nodiscard]] static glm::vec2 KeyboardDirection();

    // Game controllers, plugged in or out at any time (the first event of a window starts SDL's
    // controller support, which then announces the pads already connected). A pad's left stick
    // reads zero inside kPadDeadZone and from zero again past it; its d-pad reads like the arrow
    // keys and wins while held. With several pads the strongest reading wins. x right, y up,
    // length at most 1; zero with no pad.
    enum class PadAxis { LeftX, LeftY };
    enum class PadButton { DpadUp, DpadDown, DpadLeft, DpadRight, A };
    static constexpr float kPadDeadZone = 0.15f;
    [[nodiscard]] static glm::vec2 GamepadDirection();
    [[nodiscard]] static int gamepadCount();
    // Whether any game controller holds `button` down.
    [[nodiscard]] static bool GetPadButton(PadButton button);

    // Buttons: 0 left, 1 right, 2 middle.
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static glm::vec2 mousePosition();
    [[nodiscard]] static float mouseScrollDelta();

    [[nodiscard]] static int touchCount();
    [[nodiscard]] static const Touch& GetTouch(int index);
    [[nodiscard]] static std::span<const Touch> touches();

    // Injection for the autopilot and tests; positions in screen pixels, origin bottom left.
    static void SimulateKey(KeyCode key, bool down);
    static void SimulateMouseButton(int button, bool down, glm::vec2 position);
    static void SimulateMouseMove(glm::vec2 position);
    // `finger` names a simulated finger (any number; the touch gets its own fingerId).
    static void SimulateTouch(int finger, TouchAction action, glm::vec2 position);
    // The mouse left the window: its finger is cancelled (a held on-screen stick lets go), the
    // button stays held and the next press starts a new finger.
    static void SimulateMouseLeave();
    // `pad` names a simulated controller. Axis values are what a stick reports: -1..1 with x to
    // the right and y DOWN (towards the player), as SDL gives them. Unplugging forgets its state.
    static void SimulatePadConnected(int pad, bool connected);
    static void SimulatePadAxis(int pad, PadAxis axis, float value);
    static void SimulatePadButton(int pad, PadButton button, bool down);

    // The whole state the queries answer from this frame (for a recorder).
    [[nodiscard]] static InputFrame Capture();
    // While `source` is set, each BeginFrame ignores the devices and the Simulate calls and puts
    // the source's next frame in place instead (a replay). Null goes back to the devices. The
    // caller keeps the source alive until it sets null or the App ends.
    static void SetSource(InputSource* source);

    static constexpr int kMouseFingerId = 0;
    static constexpr int kMouseButtons = 3;
};

}  // namespace eng
