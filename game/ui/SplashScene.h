#pragma once

namespace game {

// The start-up scene's component. So far only its run-wide switch: whether tools are picked up by
// walking into bundles (on) or all handed to the player at level start (off).
class SplashScene {
public:
    static inline bool isPickTool = true;
};

}  // namespace game
