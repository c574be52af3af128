#pragma once
#include <string>

namespace game {

class LevelCreator;

// A level on its own, and how a played level ended. Build puts the game scene's level-play objects
// straight into the active scene (the hub, the game manager, the camera manager, the level creator
// for level N, a camera over the house and a light) without the interface, for measurements of the
// house alone; `prankster --level N` plays the real game scene and ends with ResultLine.
class LevelDirectStart {
public:
    // The creator that builds level `level` on its first frame.
    static LevelCreator& Build(int level);
    // How the level being played stands: "won", "lost" or "timeout" (not over yet).
    [[nodiscard]] static const char* Outcome();
    // The line every played level ends with: outcome won, lost or timeout, pranks done of counted,
    // game seconds.
    [[nodiscard]] static std::string ResultLine(int level);
    // The same, for a level that began `seconds` ago on the game clock (one of several in a run).
    [[nodiscard]] static std::string ResultLine(int level, float seconds);
};

}  // namespace game
