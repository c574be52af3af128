#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {
class App;
class GameWindow;
}  // namespace eng

namespace game {

class RecordedPlay;

// What a recorded run and its replay share besides the input: the calendar the game sees and the
// saved progress it starts from. Both are pinned so that a replay meets the same world as the run
// it came from, and the replay loop itself, which feeds the recorded frames one by one.
class RecordedRun {
public:
    // The calendar start a recording notes: a fixed day for a windowless run, so that two runs
    // with one seed give the same file; the real now (whole seconds) for a windowed one.
    [[nodiscard]] static int64_t ClockStart(bool headless);
    // From the first frame on, "now" is `unixSeconds` plus the frame time run so far.
    static void PinClock(eng::App& app, int64_t unixSeconds);
    // A digest of every file in `folder` (names and contents, in name order); the same for an
    // empty or missing folder.
    [[nodiscard]] static std::string SaveDigest(const std::filesystem::path& folder);
    // Where the level's player and enemy stand, to the millimetre; empty with no level built.
    [[nodiscard]] static std::string EndState();
    // Plays every frame of `play` at its recorded length, the devices and the autopilot ignored,
    // through `window` when there is one. Stops early only when the App is asked to quit.
    static void Replay(eng::App& app, eng::GameWindow* window, RecordedPlay& play);
};

}  // namespace game
