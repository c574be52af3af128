/*
 * Turns SDL events and simulated input into a per-frame snapshot of keys, mouse, touches and
 * controllers, which the static Input queries read. Arriving events are only converted and queued;
 * BeginFrame clears the last frame's edges, then applies the queue in order through Apply until it
 * is empty or an event has to wait. A release waits when its press was applied in the same frame,
 * so a quick tap still shows as down in one frame and up in the next. The data sits in one State
 * reached through the current EngineServices. While an InputSource is set, BeginFrame replaces
 * that state with the source's next InputFrame, the same form that Capture produces.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <cassert>
#include <deque>
#include <map>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/EngineServices.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSource.h"

namespace eng {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);

// Who is moving a touch: an SDL finger (touch device and finger), a simulated finger, or the mouse.
struct FingerSource {
    int64_t device = 0;
    int64_t finger = 0;
    bool operator==(const FingerSource&) const = default;
};
constexpr int64_t kSimulatedDevice = -1;
// Differs from kSimulatedDevice, so simulated finger 0 and the mouse are separate sources to
// FindLive.
constexpr FingerSource kMouseSource{-2, 0};

// One flat record for every kind of event; each kind fills in the fields it needs and leaves the
// rest at their defaults. The Enqueue calls use designated initialisers, which must follow the
// order of declaration, so reordering these fields breaks them.
struct QueuedEvent {
    enum class Type { Key, MouseButton, MouseMove, Finger, Scroll, ReleaseAll, MouseLeave, PadConnect, PadAxis, PadButton };
    Type type = Type::Key;
    KeyCode key = KeyCode::None;
    // For PadConnect, true means plugged in and false means unplugged.
    bool down = false;
    // A mouse button, a pad button in PadButton order, or for PadAxis the axis: 0 is x, anything
    // else is y.
    int button = 0;
    glm::vec2 position{0.f};
    FingerSource source;
    Input::TouchAction action = Input::TouchAction::Down;
    float scroll = 0.f;  // also a pad axis value
    int64_t pad = 0;
};

// One game controller: its left stick as reported (y down) and its d-pad.
struct Pad {
    glm::vec2 stick{0.f};
    bool dpad[5] = {};  // in PadButton order: up, down, left, right, A
};
// SDL names pads by instance id (0 and up); simulated pads live below zero.
int64_t SimulatedPad(int pad) { return -1 - static_cast<int64_t>(pad); }

// What was pressed while applying one frame's events: releasing any of it waits for the next frame.
struct Batch {
    std::bitset<kKeyCount> keys;
    bool mouse[Input::kMouseButtons] = {};
    std::vector<FingerSource> began;
    [[nodiscard]] bool Any() const {
        return keys.any() || std::find(std::begin(mouse), std::end(mouse), true) != std::end(mouse) || !began.empty();
    }
};

// The current App's input: what is held, this frame's edges, live touches and queued events.
struct State {
    // held lasts across frames, while down and up describe one frame and are cleared by
    // BeginFrame. Both edges of a key can be set at once, when a held key is released and pressed
    // again within one frame.
    std::bitset<kKeyCount> held, down, up;
    bool mouseHeld[Input::kMouseButtons] = {};
    bool mouseDown[Input::kMouseButtons] = {};
    bool mouseUp[Input::kMouseButtons] = {};
    glm::vec2 mousePos{0.f};
    float scroll = 0.f;
    std::vector<Touch> touches;          // in order of arrival
    // Each insertion or removal in touches must be repeated here at the same index, or FindLive
    // matches fingers to the wrong touches.
    std::vector<FingerSource> sources;   // parallel to touches
    // Events that had to wait stay at the front, ahead of newer ones, for the next BeginFrame.
    std::deque<QueuedEvent> queue;
    std::map<int64_t, Pad> pads;
    std::map<int64_t, SDL_GameController*> opened;  // real pads, closed when unplugged
    bool padsStarted = false;
    // Not owned: it must stay valid for as long as it is set. Null means the queue is used.
    InputSource* source = nullptr;
};

State& S() { return EngineServices::Current().Get<State>(); }

// Out-of-range codes read as None, which is never held.
size_t Index(KeyCode key) {
    const auto k = static_cast<size_t>(key);
    // A negative code would turn into a huge size_t in the cast, so this one comparison covers
    // both ends of the range.
    return k < kKeyCount ? k : 0;
}
bool ValidButton(int b) { return b >= 0 && b < Input::kMouseButtons; }
// Ended and canceled touches stay in the list until the next BeginFrame so that game code can see
// their last phase; this tells them apart from touches still in progress.
bool Live(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; }

// Gives the index of the touch this source is moving, or -1. Finished touches are skipped, so a
// finger that lifts and lands again within one frame gets a second entry instead of reviving the
// first.
int FindLive(const FingerSource& source) {
    const State& s = S();
    for (size_t i = 0; i < s.touches.size(); ++i) {
        if (s.sources[i] == source && Live(s.touches[i])) return static_cast<int>(i);
    }
    return -1;
}

// Picks the smallest id from 1 up that no listed touch uses: with 1 and 3 taken it returns 2.
// Finished touches still block their id, so two entries of one frame don't share it.
int FreeFingerId() {
    const State& s = S();
    for (int id = 1;; ++id) {
        const bool used = std::any_of(s.touches.begin(), s.touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (!used) return id;
    }
}

// Applies one finger change; false when it must wait for the next frame.
bool ApplyFinger(const FingerSource& source, Input::TouchAction action, glm::vec2 pos, Batch& batch) {
    State& s = S();
    const int i = FindLive(source);
    if (action == Input::TouchAction::Down) {
        // A second Down for a finger already in progress is consumed without adding a touch.
        if (i >= 0) return true;
        const int id = source == kMouseSource ? Input::kMouseFingerId : FreeFingerId();
        s.touches.push_back(Touch{id, pos, glm::vec2(0.f), TouchPhase::Began});
        s.sources.push_back(source);
        batch.began.push_back(source);
        return true;
    }
    // A Move or Up without a live touch is consumed and ignored. This is how a finger canceled by
    // ReleaseAll stays silent until its next Down.
    if (i < 0) return true;
    Touch& t = s.touches[static_cast<size_t>(i)];
    if (action == Input::TouchAction::Up) {
        // The touch began in this same batch. Ending it now would overwrite Began before any query
        // could see it, so the Up stays queued.
        if (std::find(batch.began.begin(), batch.began.end(), source) != batch.began.end()) return false;
        t.phase = TouchPhase::Ended;
    } else if (t.phase != TouchPhase::Began) {
        // A touch that began this frame skips this and keeps Began, though its position and delta
        // below still change.
        t.phase = TouchPhase::Moved;
    }
    // Adds up, because several moves can arrive in one frame: x going 10, 14, 20 gives 4 + 6 = 10.
    // BeginFrame sets the sum back to zero.
    t.deltaPosition += pos - t.position;
    t.position = pos;
    return true;
}

// Returns false only for a release whose press is in this batch; the event then stays queued.
bool ApplyKey(KeyCode key, bool down, Batch& batch) {
    State& s = S();
    const size_t k = Index(key);
    if (down) {
        // A Down for a key already held makes no new edge and does not hold back its release.
        if (!s.held[k]) {
            s.held[k] = s.down[k] = batch.keys[k] = true;
        }
        return true;
    }
    if (batch.keys[k]) return false;
    if (s.held[k]) {
        s.held[k] = false;
        s.up[k] = true;
    }
    return true;
}

// Button 0 also drives a touch with the source kMouseSource, so touch code works with a mouse. The
// other buttons change only the mouse state.
bool ApplyMouseButton(int b, bool down, glm::vec2 pos, Batch& batch) {
    State& s = S();
    if (down) {
        s.mousePos = pos;
        if (s.mouseHeld[b]) return true;
        s.mouseHeld[b] = s.mouseDown[b] = batch.mouse[b] = true;
        return b != 0 || ApplyFinger(kMouseSource, Input::TouchAction::Down, pos, batch);
    }
    // Tested before anything is changed, so a waiting release leaves the press position in place
    // and is applied whole in the next frame.
    if (batch.mouse[b]) return false;
    s.mousePos = pos;
    if (!s.mouseHeld[b]) return true;
    s.mouseHeld[b] = false;
    s.mouseUp[b] = true;
    // A press of button 0 marks both batch.mouse and batch.began, so the test above has already
    // held back a release whose touch is new. The touch therefore cannot refuse this Up after the
    // button state has changed.
    return b != 0 || ApplyFinger(kMouseSource, Input::TouchAction::Up, pos, batch);
}

// Losing focus lets go of everything (keys, buttons, touches, controllers), so nothing stays stuck
// down while the window is away.
bool ReleaseAll(Batch& batch) {
    State& s = S();
    // Any press in this batch, of whatever kind, postpones the whole release by a frame, so that
    // press is seen first.
    if (batch.Any()) return false;
    // Merged rather than assigned, to keep the up edges of keys released earlier in this frame.
    s.up |= s.held;
    s.held.reset();
    for (int b = 0; b < Input::kMouseButtons; ++b) {
        s.mouseUp[b] = s.mouseUp[b] || s.mouseHeld[b];
        s.mouseHeld[b] = false;
    }
    for (Touch& t : s.touches) {
        if (Live(t)) t.phase = TouchPhase::Canceled;
    }
    // A controller's release can happen while another window has the focus and never reach us.
    for (auto& entry : s.pads) entry.second = Pad{};
    return true;
}

// Ends only the touch; the button itself stays held. Later moves and the release of button 0 then
// find no live touch and change just the mouse state.
void CancelMouseFinger() {
    State& s = S();
    const int i = FindLive(kMouseSource);
    if (i >= 0) s.touches[static_cast<size_t>(i)].phase = TouchPhase::Canceled;
}

void ApplyPad(const QueuedEvent& e) {
    State& s = S();
    if (e.type == QueuedEvent::Type::PadConnect) {
        // Announcing a known pad again keeps its current stick and buttons, since try_emplace does
        // not overwrite.
        if (e.down) s.pads.try_emplace(e.pad);
        else s.pads.erase(e.pad);
        return;
    }
    // Input from a pad that was never announced (or already unplugged) is dropped.
    const auto it = s.pads.find(e.pad);
    if (it == s.pads.end()) return;
    Pad& pad = it->second;
    // SDL axes run from -32768 to 32767, so full left divided by 32767 is slightly below -1 and
    // needs the clamp. Simulated values can be anything.
    if (e.type == QueuedEvent::Type::PadAxis) (e.button == 0 ? pad.stick.x : pad.stick.y) = std::clamp(e.scroll, -1.f, 1.f);
    else if (e.button >= 0 && e.button < 5) pad.dpad[e.button] = e.down;
}

// x right, y up; a longer vector is brought back onto the unit circle.
glm::vec2 ClampToDisc(glm::vec2 v) {
    const float len = glm::length(v);
    // Shorter vectors pass unchanged, which also keeps a zero vector away from the division.
    return len > 1.f ? v / len : v;
}

glm::vec2 StickReading(const Pad& pad) {
    const glm::vec2 v{pad.stick.x, -pad.stick.y};
    const float len = glm::length(v);
    if (len <= Input::kPadDeadZone) return glm::vec2(0.f);
    const float out = std::min(1.f, (len - Input::kPadDeadZone) / (1.f - Input::kPadDeadZone));
    return v / len * out;
}

// A pressed d-pad overrides the stick. Opposite directions cancel out, so left and right held
// together count as no d-pad input and the stick is read.
glm::vec2 PadReading(const Pad& pad) {
    const auto b = [&pad](Input::PadButton button) { return pad.dpad[static_cast<int>(button)] ? 1.f : 0.f; };
    using B = Input::PadButton;
    const glm::vec2 dpad{b(B::DpadRight) - b(B::DpadLeft), b(B::DpadUp) - b(B::DpadDown)};
    return dpad != glm::vec2(0.f) ? ClampToDisc(dpad) : StickReading(pad);
}

// Applies the event at the front of the queue. False means it must stay there, and BeginFrame then
// stops, leaving later events queued behind it too.
bool Apply(const QueuedEvent& e, Batch& batch) {
    State& s = S();
    switch (e.type) {
        case QueuedEvent::Type::Key: return ApplyKey(e.key, e.down, batch);
        case QueuedEvent::Type::MouseButton: return ApplyMouseButton(e.button, e.down, e.position, batch);
        case QueuedEvent::Type::MouseMove:
            s.mousePos = e.position;
            // The mouse finger follows the pointer only while button 0 is held; hovering makes no
            // touch.
            return !s.mouseHeld[0] || ApplyFinger(kMouseSource, Input::TouchAction::Move, e.position, batch);
        case QueuedEvent::Type::Finger: return ApplyFinger(e.source, e.action, e.position, batch);
        case QueuedEvent::Type::Scroll: s.scroll += e.scroll; return true;
        case QueuedEvent::Type::ReleaseAll: return ReleaseAll(batch);
        case QueuedEvent::Type::MouseLeave: CancelMouseFinger(); return true;
        case QueuedEvent::Type::PadConnect:
        case QueuedEvent::Type::PadAxis:
        case QueuedEvent::Type::PadButton: ApplyPad(e); return true;
    }
    return true;
}

// SDL's mouse coordinates are window points running downwards; ours are drawable pixels (the
// Screen's size, which differs on high-density displays) running upwards from the bottom left.
glm::vec2 FromWindow(int x, int y, uint32_t windowId) {
    glm::vec2 scale{1.f};
    int w = 0;
    int h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    // With a window of 800 by 600 points and a Screen of 1600 by 1200 the scale is 2, so point
    // (100, 50) becomes (200, 1200 - 100) = (200, 1100). An unknown window or a zero size keeps
    // the scale at 1 and avoids dividing by zero.
    if (w > 0 && h > 0) scale = {static_cast<float>(Screen::width()) / w, static_cast<float>(Screen::height()) / h};
    return {static_cast<float>(x) * scale.x, static_cast<float>(Screen::height()) - static_cast<float>(y) * scale.y};
}

// SDL numbers the middle button before the right one, so the mapping is spelled out. Other buttons
// give -1, which the caller drops.
int ButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void Enqueue(QueuedEvent e) { S().queue.push_back(e); }

// SDL's controller support starts with the first event of a window, so only a windowed run pays
// for it; it then announces every pad already plugged in as added.
void StartPads() {
    State& s = S();
    if (s.padsStarted || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // Set before the attempt, so a failed start is not repeated on every event.
    s.padsStarted = true;
    // Without controller support (no joystick driver) there are simply no pads.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The results index Pad::dpad and must match the PadButton order. Buttons not tracked here give -1
// and are dropped.
int PadButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return 0;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 1;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 2;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 3;
        case SDL_CONTROLLER_BUTTON_A: return 4;
        default: return -1;
    }
}

void OpenPad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    // Later events name the pad by its instance id, not by the device index used to open it, so
    // the id is the key.
    const int64_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (!S().opened.try_emplace(id, pad).second) {
        SDL_GameControllerClose(pad);  // announced twice: keep the first handle
        return;
    }
    Enqueue({.type = QueuedEvent::Type::PadConnect, .down = true, .pad = id});
}

void ClosePad(int64_t id) {
    State& s = S();
    if (const auto it = s.opened.find(id); it != s.opened.end()) {
        SDL_GameControllerClose(it->second);
        s.opened.erase(it);
    }
    // The handle is closed at once, but the removal goes through the queue, so input queued
    // earlier from this pad is still applied in order. For an unknown id the erase in ApplyPad
    // does nothing.
    Enqueue({.type = QueuedEvent::Type::PadConnect, .down = false, .pad = id});
}

void HandlePadEvent(const SDL_Event& event) {
    using Type = QueuedEvent::Type;
    switch (event.type) {
        // SDL uses the same field for two things: a device index when a pad is added, an instance
        // id when it is removed.
        case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION:
            // Only the left stick is used; the right stick and the triggers are ignored.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                Enqueue({.type = Type::PadAxis, .button = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1,
                         .scroll = static_cast<float>(event.caxis.value) / 32767.f, .pad = event.caxis.which});
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const int b = PadButtonIndex(event.cbutton.button); b >= 0)
                Enqueue({.type = Type::PadButton, .down = event.type == SDL_CONTROLLERBUTTONDOWN, .button = b,
                         .pad = event.cbutton.which});
            break;
        default: break;
    }
}

std::vector<KeyCode> KeysOf(const std::bitset<kKeyCount>& bits) {
    std::vector<KeyCode> keys;
    // Starts at 1 to leave out slot 0, where Index sends codes that are out of range.
    for (size_t k = 1; k < kKeyCount; ++k)
        if (bits[k]) keys.push_back(static_cast<KeyCode>(k));
    return keys;
}

std::bitset<kKeyCount> BitsOf(const std::vector<KeyCode>& keys) {
    std::bitset<kKeyCount> bits;
    for (const KeyCode key : keys) bits[Index(key)] = key != KeyCode::None;
    return bits;
}

// The map is ordered by id, so equal states list their pads in the same order.
std::vector<InputFrame::Pad> PadsOf(const State& s) {
    std::vector<InputFrame::Pad> pads;
    for (const auto& [id, pad] : s.pads) {
        InputFrame::Pad p{.id = id, .stick = pad.stick};
        std::copy(std::begin(pad.dpad), std::end(pad.dpad), p.buttons.begin());
        pads.push_back(p);
    }
    return pads;
}

// A replayed frame replaces the state whole; touches keep their recorded ids and phases, and the
// queue (the devices' and the simulations' events) is dropped unread.
void Restore(State& s, const InputFrame& f) {
    s.held = BitsOf(f.held);
    s.down = BitsOf(f.down);
    s.up = BitsOf(f.up);
    std::copy(f.mouseHeld.begin(), f.mouseHeld.end(), std::begin(s.mouseHeld));
    std::copy(f.mouseDown.begin(), f.mouseDown.end(), std::begin(s.mouseDown));
    std::copy(f.mouseUp.begin(), f.mouseUp.end(), std::begin(s.mouseUp));
    s.mousePos = f.mousePosition;
    s.scroll = f.scroll;
    s.touches = f.touches;
    // An InputFrame supplies touches without sources, so each gets one made of the simulated
    // device and its recorded finger id. This keeps both vectors the same length, as FindLive
    // requires.
    s.sources.assign(f.touches.size(), FingerSource{kSimulatedDevice, 0});
    for (size_t i = 0; i < f.touches.size(); ++i) s.sources[i].finger = f.touches[i].fingerId;
    s.pads.clear();
    for (const InputFrame::Pad& p : f.pads) {
        Pad& pad = s.pads[p.id];
        pad.stick = p.stick;
        std::copy(p.buttons.begin(), p.buttons.end(), std::begin(pad.dpad));
    }
    s.queue.clear();
}

void TakeFromSource(State& s) {
    InputFrame frame;
    // When the source has no frame left, everything reads as released, without up edges. The frame
    // is made anew in case NextFrame wrote to it before returning false.
    if (!s.source->NextFrame(frame)) frame = InputFrame{};
    Restore(s, frame);
}

}  // namespace

void Input::HandleSdlEvent(const SDL_Event& event) {
    using Type = QueuedEvent::Type;
    StartPads();
    HandlePadEvent(event);
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyCodeFromScancode(event.key.keysym.scancode);
            // Key repeats are dropped: a held key stays in held until its release arrives.
            if (event.key.repeat == 0 && key != KeyCode::None)
                Enqueue({.type = Type::Key, .key = key, .down = event.type == SDL_KEYDOWN});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as mouse events from SDL; the finger events already carry them.
            const int b = ButtonIndex(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || b < 0) break;
            Enqueue({.type = Type::MouseButton, .down = event.type == SDL_MOUSEBUTTONDOWN, .button = b,
                     .position = FromWindow(event.button.x, event.button.y, event.button.windowID)});
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Enqueue({.type = Type::MouseMove, .position = FromWindow(event.motion.x, event.motion.y, event.motion.windowID)});
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            Enqueue({.type = Type::Scroll, .scroll = event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchAction action = event.type == SDL_FINGERDOWN ? TouchAction::Down
                                       : event.type == SDL_FINGERUP ? TouchAction::Up
                                                                    : TouchAction::Move;
            // SDL gives finger positions as fractions of the window with y running down: y = 0.25
            // on a Screen 1200 high becomes 0.75 * 1200 = 900.
            const glm::vec2 pos{event.tfinger.x * static_cast<float>(Screen::width()),
                                (1.f - event.tfinger.y) * static_cast<float>(Screen::height())};
            Enqueue({.type = Type::Finger, .position = pos, .source = {event.tfinger.touchId, event.tfinger.fingerId},
                     .action = action});
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Enqueue({.type = Type::ReleaseAll});
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Enqueue({.type = Type::MouseLeave});
            break;
        default: break;
    }
}

// To be called once per frame, before game code queries input. The order matters: old edges and
// finished touches must be gone before the queue is applied, or they would mix with the new ones.
void Input::BeginFrame() {
    State& s = S();
    if (s.source) return TakeFromSource(s);
    s.down.reset();
    s.up.reset();
    std::fill(std::begin(s.mouseDown), std::end(s.mouseDown), false);
    std::fill(std::begin(s.mouseUp), std::end(s.mouseUp), false);
    s.scroll = 0.f;
    // Runs backwards so that erasing an entry does not shift those still to be checked.
    for (size_t i = s.touches.size(); i-- > 0;) {
        if (!Live(s.touches[i])) {
            s.touches.erase(s.touches.begin() + static_cast<std::ptrdiff_t>(i));
            s.sources.erase(s.sources.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Touches that survive count as resting until a queued move says otherwise.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.f);
    }
    // Starts empty each frame, which is what lets a release that waited go through now. With A
    // down, A up, B down queued, the first frame applies A down and stops at A up; the next
    // applies A up and B down.
    Batch batch;
    while (!s.queue.empty() && Apply(s.queue.front(), batch)) s.queue.pop_front();
}

void Input::Reset() {
    State& s = S();
    // The handles must be closed before the state is overwritten, since it holds the pointers to
    // them.
    for (const auto& [id, pad] : s.opened) SDL_GameControllerClose(pad);
    // Also drops the queue and the source, and clears padsStarted so that a later event starts
    // controller support again.
    s = State{};
}

bool Input::GetKey(KeyCode key) { return S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[Index(key)]; }

// Two keys for the same direction count once and opposite keys cancel. W, UpArrow and A together
// give (-1, 1), brought back to about (-0.71, 0.71), so diagonals are no faster.
glm::vec2 Input::KeyboardDirection() {
    const auto axis = [](KeyCode plusA, KeyCode plusB, KeyCode minusA, KeyCode minusB) {
        const float plus = GetKey(plusA) || GetKey(plusB) ? 1.f : 0.f;
        const float minus = GetKey(minusA) || GetKey(minusB) ? 1.f : 0.f;
        return plus - minus;
    };
    const glm::vec2 dir{axis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow),
                        axis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow)};
    return ClampToDisc(dir);
}

// The pad pushed furthest wins; readings are not added together. On a tie the lower id stays, so a
// simulated pad, whose id is negative, comes before a real one. Without pads the result is zero.
glm::vec2 Input::GamepadDirection() {
    glm::vec2 best{0.f};
    for (const auto& [id, pad] : S().pads) {
        const glm::vec2 v = PadReading(pad);
        if (glm::dot(v, v) > glm::dot(best, best)) best = v;
    }
    return best;
}

int Input::gamepadCount() { return static_cast<int>(S().pads.size()); }

// True if any connected pad holds the button. The value is used as an index without a check, so it
// must be one of the five that Pad tracks.
bool Input::GetPadButton(PadButton button) {
    for (const auto& [id, pad] : S().pads)
        if (pad.dpad[static_cast<int>(button)]) return true;
    return false;
}

// The range is tested first, so an invalid button reads as false instead of indexing past the
// array.
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().mouseHeld[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().mouseDown[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().mouseUp[button]; }
glm::vec2 Input::mousePosition() { return S().mousePos; }
float Input::mouseScrollDelta() { return S().scroll; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

// The index is checked only in builds with asserts. The reference points into the live list, so
// don't keep it past the next BeginFrame, which can erase or add touches.
const Touch& Input::GetTouch(int index) {
    assert(index >= 0 && index < touchCount() && "Input::GetTouch index out of range");
    return S().touches[static_cast<size_t>(index)];
}

// A view of the live list, with the same limit on how long it may be kept.
std::span<const Touch> Input::touches() { return S().touches; }

void Input::SimulateKey(KeyCode key, bool down) {
    if (key != KeyCode::None && key != KeyCode::Count) Enqueue({.type = QueuedEvent::Type::Key, .key = key, .down = down});
}

void Input::SimulateMouseButton(int button, bool down, glm::vec2 position) {
    if (ValidButton(button))
        Enqueue({.type = QueuedEvent::Type::MouseButton, .down = down, .button = button, .position = position});
}

void Input::SimulateMouseMove(glm::vec2 position) {
    Enqueue({.type = QueuedEvent::Type::MouseMove, .position = position});
}

// The finger number only tells simulated fingers apart. The fingerId that game code sees is chosen
// by FreeFingerId and may differ.
void Input::SimulateTouch(int finger, TouchAction action, glm::vec2 position) {
    Enqueue({.type = QueuedEvent::Type::Finger, .position = position, .source = {kSimulatedDevice, finger},
             .action = action});
}

}  // namespace eng

namespace eng {

// Copies the state as the last BeginFrame left it. Events still queued are not included; they show
// up in the frame that applies them.
InputFrame Input::Capture() {
    const State& s = S();
    InputFrame f;
    f.held = KeysOf(s.held);
    f.down = KeysOf(s.down);
    f.up = KeysOf(s.up);
    std::copy(std::begin(s.mouseHeld), std::end(s.mouseHeld), f.mouseHeld.begin());
    std::copy(std::begin(s.mouseDown), std::end(s.mouseDown), f.mouseDown.begin());
    std::copy(std::begin(s.mouseUp), std::end(s.mouseUp), f.mouseUp.begin());
    f.mousePosition = s.mousePos;
    f.scroll = s.scroll;
    f.touches = s.touches;
    f.pads = PadsOf(s);
    return f;
}

// Takes effect at the next BeginFrame. Passing null goes back to the event queue.
void Input::SetSource(InputSource* source) { S().source = source; }

void Input::SimulateMouseLeave() { Enqueue({.type = QueuedEvent::Type::MouseLeave}); }

// Has to come before any axis or button of that pad, because ApplyPad drops input from pads it
// does not know.
void Input::SimulatePadConnected(int pad, bool connected) {
    Enqueue({.type = QueuedEvent::Type::PadConnect, .down = connected, .pad = SimulatedPad(pad)});
}

// The value follows SDL's direction, so a positive y means down; StickReading flips it.
void Input::SimulatePadAxis(int pad, PadAxis axis, float value) {
    Enqueue({.type = QueuedEvent::Type::PadAxis, .button = axis == PadAxis::LeftX ? 0 : 1, .scroll = value,
             .pad = SimulatedPad(pad)});
}

void Input::SimulatePadButton(int pad, PadButton button, bool down) {
    Enqueue({.type = QueuedEvent::Type::PadButton, .down = down, .button = static_cast<int>(button),
             .pad = SimulatedPad(pad)});
}

}  // namespace eng
