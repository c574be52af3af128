#pragma once
#include <string>

namespace game {

class LevelCreator;

// `prankster --level N`: the game scene's level-play objects built straight into the active scene
// (the hub, the game manager, the camera manager, the level creator for level N, a camera over the
// house and a light), skipping splash and menu. It stands in for the game scene until that exists.
class LevelDirectStart {
public:
    // The creator that builds level `level` on its first frame.
    static LevelCreator& Build(int level);
    // The line every played level ends with: outcome won, lost or timeout, pranks done of counted,
    // game seconds.
    [[nodiscard]] static std::string ResultLine(int level);
};

}  // namespace game
