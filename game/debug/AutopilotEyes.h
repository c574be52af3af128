#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/debug/AutopilotView.h"

namespace game {

class BaseBotAnimation;

// Fills the autopilot's view from the scene the way a player takes it in from the screen: the
// characters' places and facings, the watchers' cones as drawn, the objects and their markers, the
// tools the HUD shows as held. It reads positions and visible states only, and changes nothing.
class AutopilotEyes {
public:
    void Look(AutopilotView& view, float deltaTime);

private:
    void LookAtPlayer(AutopilotView& view);
    void LookAtWatchers(AutopilotView& view, float deltaTime);
    static void LookAtObjects(AutopilotView& view);
    static void LookAtCamera(AutopilotView& view);

    // Where each watcher stood at the last look, to tell which way it is going.
    std::vector<std::pair<eng::Ref<BaseBotAnimation>, glm::vec3>> lastSeen;
};

}  // namespace game
