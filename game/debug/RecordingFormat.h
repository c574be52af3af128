#pragma once
#include <cstdint>
#include <string>

#include "engine/input/InputFrame.h"

namespace game {

// How a recorded play is written: JSON lines, one value per line. The first line says what was
// played (RecordingHeader), then one line per frame holds that frame's input as the input state
// saw it, then a last line holds how many frames ran and the run's result line:
//   {"recording":1,"build":"0.1.0","seed":1,"level":1,"mode":"level","window":[720,1280],...}
//   {"frame":1}
//   {"frame":2,"touches":[{"id":1,"at":[360.0,200.0],"delta":[0.0,0.0],"phase":"began"}]}
//   {"end":4000,"result":"result: level=1 outcome=won pranks=3/3 game_seconds=66.67",
//    "state":"player=(1.234, -5.678) enemy=(0.500, 2.000)"}
// A frame line leaves out whatever is at rest (no key, no button, the mouse at the origin, no
// touch, no pad). Reading is strict: an unknown or missing field, a value of the wrong kind or a
// frame out of order is refused with the reason, for the reader to put a line number to.
class RecordingFormat {
public:
    // Bumped whenever a line changes meaning; a recording of another format is refused.
    static constexpr int kVersion = 1;

    struct Header {
        int format = kVersion;
        std::string build;     // PRANKSTER_VERSION of the program that recorded
        uint32_t seed = 0;
        int level = 0;         // 0 when the run started no level
        std::string mode;      // "level", "arena" or "game" (from the splash)
        int width = 0;
        int height = 0;
        int64_t clock = 0;     // the calendar "now" of the first frame, in Unix seconds
        std::string save;      // digest of the save folder the run started from
        bool autopilot = false;
        bool operator==(const Header&) const = default;
    };
    // One frame: its length (the fixed step's unless a windowed run measured another) and input.
    static constexpr float kFixedDelta = 1.f / 60.f;
    struct Frame {
        float delta = kFixedDelta;
        eng::InputFrame input;
        bool operator==(const Frame&) const = default;
    };
    struct End {
        int frames = 0;
        std::string result;    // the run's result line, empty when it played no level
        std::string state;     // where the player and the enemy stood at the end (a finer check)
        bool operator==(const End&) const = default;
    };

    [[nodiscard]] static std::string HeaderLine(const Header& header);
    [[nodiscard]] static std::string FrameLine(int number, const Frame& frame);
    [[nodiscard]] static std::string EndLine(const End& end);

    // Each throws std::invalid_argument naming what is wrong with the line.
    [[nodiscard]] static Header ParseHeader(const std::string& line);
    // `expected` is the frame number this line must carry.
    [[nodiscard]] static Frame ParseFrame(const std::string& line, int expected);
    // True when the line is the end line (read into `end`), false for a frame line.
    [[nodiscard]] static bool IsEnd(const std::string& line);
    [[nodiscard]] static End ParseEnd(const std::string& line);
};

}  // namespace game
