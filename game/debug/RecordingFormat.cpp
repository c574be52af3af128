/*
 * Translates a recording's header, frames and end to and from single lines of JSON. Writers leave
 * out input that is at rest, and readers keep the defaults for whatever is absent, so both sides
 * must agree on field names and defaults. The parsers first turn the line into a JSON object, then
 * refuse unknown or missing fields, then read the values with type checks. Whatever is wrong
 * leaves as an exception, to which the caller adds the line number. The name tables serve both
 * directions, indexed by enum value when writing and searched when reading.
 */
#include "game/debug/RecordingFormat.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using eng::KeyCode;
using eng::TouchPhase;

// Key names in KeyCode order, as a person reads them in a recording.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kKeyNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Escape", "Return",
    "Backspace", "Tab", "Delete", "Up", "Down", "Left", "Right", "LeftShift", "RightShift", "LeftControl",
    "RightControl", "LeftAlt", "RightAlt", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "BackQuote"};
// The array's size comes from KeyCode::Count, so a forgotten name would leave the last entry empty
// and fail here. A new key's name has to go at the position of its enum value.
static_assert(kKeyNames.back() == "BackQuote", "a key name for every KeyCode, in its order");
// These two are used by position as well: a phase or button index picks the name, and the name's
// position gives the index back.
constexpr std::array<std::string_view, 5> kPhaseNames = {"began", "moved", "stationary", "ended", "canceled"};
constexpr std::array<std::string_view, 5> kPadButtonNames = {"up", "down", "left", "right", "a"};

[[noreturn]] void Fail(const std::string& why) { throw std::invalid_argument(why); }

// Turns a name back into its position in the table, which the callers use as enum value or array
// index: "moved" among the phases gives 1. An unknown name is an error, not a default.
template <size_t N>
size_t IndexOf(const std::array<std::string_view, N>& names, const Json& value, std::string_view what) {
    if (!value.is_string()) Fail(std::string(what) + " must be a name");
    const auto it = std::find(names.begin(), names.end(), value.get<std::string>());
    if (it == names.end()) Fail("unknown " + std::string(what) + " '" + value.get<std::string>() + "'");
    return static_cast<size_t>(it - names.begin());
}

Json Parse(const std::string& line) {
    // The false turns off the parser's exceptions; a bad line comes back as a discarded value and
    // gets a message that suits a recording.
    Json j = Json::parse(line, nullptr, false);
    if (j.is_discarded()) Fail("not a complete JSON value (truncated or hand-edited?)");
    if (!j.is_object()) Fail("not a JSON object");
    return j;
}

// Every field is known and every required one is there.
void CheckFields(const Json& j, std::initializer_list<std::string_view> required,
                 std::initializer_list<std::string_view> optional) {
    // Unknown fields are refused so that a misspelt optional one, such as "key_down" for
    // "keys_down", is reported instead of silently losing its input.
    for (const auto& [key, value] : j.items()) {
        const auto known = [&key](std::initializer_list<std::string_view> names) {
            return std::find(names.begin(), names.end(), key) != names.end();
        };
        if (!known(required) && !known(optional)) Fail("unknown field '" + key + "'");
    }
    for (const std::string_view name : required)
        if (!j.contains(name)) Fail("missing field '" + std::string(name) + "'");
}

// Returns a reference into j, so j must outlive it. The at call throws when the field is absent;
// the parsers check for presence beforehand.
const Json& Field(const Json& j, std::string_view name) { return j.at(std::string(name)); }

int64_t Integer(const Json& j, std::string_view name) {
    const Json& v = Field(j, name);
    // A number written with a fraction is not an integer to the JSON library, so even 3.0 is
    // refused.
    if (!v.is_number_integer()) Fail("'" + std::string(name) + "' must be a whole number");
    return v.get<int64_t>();
}

std::string Text(const Json& j, std::string_view name) {
    const Json& v = Field(j, name);
    if (!v.is_string()) Fail("'" + std::string(name) + "' must be a string");
    return v.get<std::string>();
}

float Number(const Json& v, std::string_view name) {
    if (!v.is_number()) Fail("'" + std::string(name) + "' must be a number");
    // Floats are written as doubles with enough digits to read back the same double, so narrowing
    // here restores the recorded float exactly.
    return static_cast<float>(v.get<double>());
}

const Json& List(const Json& v, std::string_view name) {
    if (!v.is_array()) Fail("'" + std::string(name) + "' must be a list");
    return v;
}

glm::vec2 Vec2(const Json& v, std::string_view name) {
    // The size is checked before the two elements are accessed.
    if (!v.is_array() || v.size() != 2) Fail("'" + std::string(name) + "' must be a list of two numbers");
    return {Number(v[0], name), Number(v[1], name)};
}

Json ToJson(glm::vec2 v) { return Json::array({v.x, v.y}); }

Json KeyList(const std::vector<KeyCode>& keys) {
    Json list = Json::array();
    // The enum value indexes the table directly, so a key must be below KeyCode::Count.
    for (const KeyCode key : keys) list.push_back(kKeyNames[static_cast<size_t>(key)]);
    return list;
}

std::vector<KeyCode> ParseKeys(const Json& v, std::string_view name) {
    std::vector<KeyCode> keys;
    for (const Json& key : List(v, name)) keys.push_back(static_cast<KeyCode>(IndexOf(kKeyNames, key, "key")));
    return keys;
}

Json ButtonList(const std::array<bool, 3>& buttons) {
    // Lists the numbers of the buttons that are set: {true, false, true} becomes [0, 2].
    Json list = Json::array();
    for (size_t b = 0; b < buttons.size(); ++b)
        if (buttons[b]) list.push_back(b);
    return list;
}

std::array<bool, 3> ParseButtons(const Json& v, std::string_view name) {
    std::array<bool, 3> buttons{};
    for (const Json& b : List(v, name)) {
        // The range check has to come before the number is used as an index into the three flags.
        // A button listed twice just sets its flag again.
        if (!b.is_number_integer() || b.get<int>() < 0 || b.get<int>() > 2) Fail("mouse buttons are 0, 1 or 2");
        buttons[b.get<size_t>()] = true;
    }
    return buttons;
}

Json TouchJson(const eng::Touch& t) {
    return Json{{"id", t.fingerId},
                {"at", ToJson(t.position)},
                {"delta", ToJson(t.deltaPosition)},
                {"phase", kPhaseNames[static_cast<size_t>(t.phase)]}};
}

eng::Touch ParseTouch(const Json& j) {
    if (!j.is_object()) Fail("a touch must be an object");
    // A touch has no optional fields: the writer puts down all four, so a missing one means a
    // damaged line.
    CheckFields(j, {"id", "at", "delta", "phase"}, {});
    return {static_cast<int>(Integer(j, "id")), Vec2(Field(j, "at"), "at"), Vec2(Field(j, "delta"), "delta"),
            static_cast<TouchPhase>(IndexOf(kPhaseNames, Field(j, "phase"), "touch phase"))};
}

Json PadJson(const eng::InputFrame::Pad& p) {
    Json buttons = Json::array();
    for (size_t b = 0; b < p.buttons.size(); ++b)
        if (p.buttons[b]) buttons.push_back(kPadButtonNames[b]);
    return Json{{"id", p.id}, {"stick", ToJson(p.stick)}, {"buttons", buttons}};
}

eng::InputFrame::Pad ParsePad(const Json& j) {
    if (!j.is_object()) Fail("a pad must be an object");
    CheckFields(j, {"id", "stick", "buttons"}, {});
    eng::InputFrame::Pad p{.id = Integer(j, "id"), .stick = Vec2(Field(j, "stick"), "stick")};
    // Pad buttons are written by name and only when pressed; a name outside the table is refused
    // before it can become an index.
    for (const Json& b : List(Field(j, "buttons"), "buttons")) p.buttons[IndexOf(kPadButtonNames, b, "pad button")] = true;
    return p;
}

bool Any(const std::array<bool, 3>& buttons) { return std::find(buttons.begin(), buttons.end(), true) != buttons.end(); }

// Writes only what differs from rest, so a frame without input stays as short as {"frame":7}. A
// field left out here must be one whose default in a new InputFrame is the same value, since that
// is what the reader will keep.
void PutKeysAndMouse(Json& j, const eng::InputFrame& f) {
    if (!f.held.empty()) j["keys"] = KeyList(f.held);
    if (!f.down.empty()) j["keys_down"] = KeyList(f.down);
    if (!f.up.empty()) j["keys_up"] = KeyList(f.up);
    if (f.mousePosition != glm::vec2(0.f)) j["mouse"] = ToJson(f.mousePosition);
    if (Any(f.mouseHeld)) j["buttons"] = ButtonList(f.mouseHeld);
    if (Any(f.mouseDown)) j["buttons_down"] = ButtonList(f.mouseDown);
    if (Any(f.mouseUp)) j["buttons_up"] = ButtonList(f.mouseUp);
    if (f.scroll != 0.f) j["scroll"] = f.scroll;
}

// The counterpart of PutKeysAndMouse, field for field. The contains checks are needed because []
// on a constant JSON object must not be used with an absent key.
void ReadKeysAndMouse(const Json& j, eng::InputFrame& f) {
    if (j.contains("keys")) f.held = ParseKeys(j["keys"], "keys");
    if (j.contains("keys_down")) f.down = ParseKeys(j["keys_down"], "keys_down");
    if (j.contains("keys_up")) f.up = ParseKeys(j["keys_up"], "keys_up");
    if (j.contains("mouse")) f.mousePosition = Vec2(j["mouse"], "mouse");
    if (j.contains("buttons")) f.mouseHeld = ParseButtons(j["buttons"], "buttons");
    if (j.contains("buttons_down")) f.mouseDown = ParseButtons(j["buttons_down"], "buttons_down");
    if (j.contains("buttons_up")) f.mouseUp = ParseButtons(j["buttons_up"], "buttons_up");
    if (j.contains("scroll")) f.scroll = Number(j["scroll"], "scroll");
}

}  // namespace

// The ordered JSON type keeps the fields in the order given, so equal headers give equal text. A
// field added here must also join the list in ParseHeader, which refuses unknown ones.
std::string RecordingFormat::HeaderLine(const Header& h) {
    return Json{{"recording", h.format}, {"build", h.build},          {"seed", h.seed},
                {"level", h.level},      {"mode", h.mode},            {"window", Json::array({h.width, h.height})},
                {"clock", h.clock},      {"save", h.save},            {"autopilot", h.autopilot}}
        .dump();
}

std::string RecordingFormat::FrameLine(int number, const Frame& frame) {
    const eng::InputFrame& f = frame.input;
    Json j{{"frame", number}};
    // The exact comparison is intended: any other length, however close, is written out so that
    // the replay runs with the same one.
    if (frame.delta != kFixedDelta) j["dt"] = frame.delta;
    PutKeysAndMouse(j, f);
    if (!f.touches.empty()) {
        j["touches"] = Json::array();
        for (const eng::Touch& t : f.touches) j["touches"].push_back(TouchJson(t));
    }
    if (!f.pads.empty()) {
        j["pads"] = Json::array();
        for (const eng::InputFrame::Pad& p : f.pads) j["pads"].push_back(PadJson(p));
    }
    return j.dump();
}

// The "end" field is what IsEnd looks for, so a frame line must never carry one.
std::string RecordingFormat::EndLine(const End& end) { return Json{{"end", end.frames}, {"result", end.result}, {"state", end.state}}.dump(); }

RecordingFormat::Header RecordingFormat::ParseHeader(const std::string& line) {
    const Json j = Parse(line);
    // Tested first, so that some other JSON file gets a plain message instead of a complaint about
    // single fields.
    if (!j.contains("recording")) Fail("not a recorded play (no 'recording' field)");
    Header h;
    h.format = static_cast<int>(Integer(j, "recording"));
    // The format is compared before the field list, because another format may have other fields
    // and would otherwise be reported as having an unknown or missing one.
    if (h.format != kVersion)
        Fail("a recording of format " + std::to_string(h.format) + "; this build reads format " + std::to_string(kVersion));
    CheckFields(j, {"recording", "build", "seed", "level", "mode", "window", "clock", "save", "autopilot"}, {});
    h.build = Text(j, "build");
    // Read in 64 bits and then checked, so 4294967296 is refused and does not wrap round to 0.
    const int64_t seed = Integer(j, "seed");
    if (seed < 0 || seed > UINT32_MAX) Fail("'seed' is out of range");
    h.seed = static_cast<uint32_t>(seed);
    h.level = static_cast<int>(Integer(j, "level"));
    h.mode = Text(j, "mode");
    const Json& window = Field(j, "window");
    if (!window.is_array() || window.size() != 2 || !window[0].is_number_integer() || !window[1].is_number_integer())
        Fail("'window' must be [width, height]");
    h.width = window[0].get<int>();
    h.height = window[1].get<int>();
    h.clock = Integer(j, "clock");
    h.save = Text(j, "save");
    if (!Field(j, "autopilot").is_boolean()) Fail("'autopilot' must be true or false");
    h.autopilot = Field(j, "autopilot").get<bool>();
    return h;
}

RecordingFormat::Frame RecordingFormat::ParseFrame(const std::string& line, int expected) {
    const Json j = Parse(line);
    CheckFields(j, {"frame"},
                {"dt", "keys", "keys_down", "keys_up", "mouse", "buttons", "buttons_down", "buttons_up", "scroll", "touches",
                 "pads"});
    const int64_t number = Integer(j, "frame");
    // Catches lines that were removed, doubled or swapped: without the line of frame 2, frame 3
    // turns up where 2 is expected.
    if (number != expected) Fail("frame " + std::to_string(number) + " where frame " + std::to_string(expected) + " belongs");
    Frame frame;
    if (j.contains("dt")) frame.delta = Number(j["dt"], "dt");
    // Zero is accepted. Written as a negated comparison, the test would refuse a NaN too, which
    // "delta < 0" would let through.
    if (!(frame.delta >= 0.f)) Fail("'dt' must not be negative");
    eng::InputFrame& f = frame.input;
    ReadKeysAndMouse(j, f);
    if (j.contains("touches"))
        for (const Json& t : List(j["touches"], "touches")) f.touches.push_back(ParseTouch(t));
    if (j.contains("pads"))
        for (const Json& p : List(j["pads"], "pads")) f.pads.push_back(ParsePad(p));
    return frame;
}

// Throws on a line that is not a complete JSON object, so false means a well-formed line of
// another kind.
bool RecordingFormat::IsEnd(const std::string& line) {
    const Json j = Parse(line);
    return j.contains("end");
}

RecordingFormat::End RecordingFormat::ParseEnd(const std::string& line) {
    const Json j = Parse(line);
    CheckFields(j, {"end", "result", "state"}, {});
    const int64_t frames = Integer(j, "end");
    // An end after 0 frames is valid here; whether the count fits the file is for the caller, who
    // has seen the frames.
    if (frames < 0) Fail("'end' must not be negative");
    return {static_cast<int>(frames), Text(j, "result"), Text(j, "state")};
}

}  // namespace game
