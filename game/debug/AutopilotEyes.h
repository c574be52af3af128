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

    // What a player remembers of one watcher between looks: where it stood and looked, and the ends of its head's sweep so far (yaw unwrapped from the first look).
    struct Memory {
        eng::Ref<BaseBotAnimation> bot;
        glm::vec3 position{0.f};
        float yaw = 0.f;
        float low = 0.f;
        float high = 0.f;
    };
    static void Remember(AutopilotView::Watcher& w, const Memory* last, float deltaTime, Memory& now);

    std::vector<Memory> lastSeen;
};

}  // namespace game
