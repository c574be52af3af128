#pragma once
#include <string>

namespace game {

// How a played level ended: `prankster --level N` plays the game scene and ends with ResultLine.
class LevelDirectStart {
public:
    // How the level being played stands: "won", "lost" or "timeout" (not over yet).
    [[nodiscard]] static const char* Outcome();
    // The line every played level ends with: outcome won, lost or timeout, pranks done of counted,
    // game seconds.
    [[nodiscard]] static std::string ResultLine(int level);
    // The same, for a level that began `seconds` ago on the game clock (one of several in a run).
    [[nodiscard]] static std::string ResultLine(int level, float seconds);
};

}  // namespace game
