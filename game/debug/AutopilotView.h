#pragma once
#include <glm/glm.hpp>

#include <map>
#include <vector>

#include "game/data/ItemID.h"
#include "game/level/ToolInfo.h"

namespace game {

// What the autopilot knows of a level at one moment: only what a person looking at the screen
// could tell (where everyone stands, where the watchers look and how far, the objects and their
// markers, the HUD's prank list and the tools shown as held). It is filled from the scene each
// frame and never carries the enemy's schedule or any other hidden state.
struct AutopilotView {
    // Someone whose sight ends the level: the enemy, a security camera, the guard dog.
    struct Watcher {
        glm::vec3 position{0.f};
        glm::vec3 forward{0.f, 0.f, 1.f};
        float range = 0.f;
        float halfAngleDegrees = 0.f;
        glm::vec3 velocity{0.f};  // how it moved since the last look
        // Whether its sight fan shows: a camera looking away or a dog asleep shows none.
        bool watching = true;
        // A camera on the wall: it never comes closer, it only turns.
        bool mounted = false;
        // A mounted watcher turning its head to and fro: the ends of the sweep seen so far (yaw in
        // degrees, 0 along +z, 90 along +x, sweepHigh >= sweepLow) and how fast it turns now
        // (degrees per second, + towards sweepHigh). The turn rate is measured for every watcher.
        bool sweeps = false;
        float sweepLow = 0.f;
        float sweepHigh = 0.f;
        float turnRate = 0.f;
    };
    // A prank target of the HUD's list; `waiting` while its marker shows it can still be set.
    struct Target {
        glm::vec3 position{0.f};
        bool waiting = false;
        std::vector<ToolInfo> toolsRequired;
    };
    struct Bundle {
        glm::vec3 position{0.f};
        bool picked = false;
        std::vector<ToolInfo> tools;
    };

    glm::vec3 player{0.f};
    bool playerHidden = false;
    bool playerBusy = false;  // picking or setting a trap: the joystick does nothing meanwhile
    // The gameplay camera's forward and right with their heights dropped, as the player's movement
    // reads them (forward is shorter when the camera looks down).
    glm::vec3 cameraForward{0.f, 0.f, 1.f};
    glm::vec3 cameraRight{1.f, 0.f, 0.f};
    std::vector<Watcher> watchers;
    std::vector<Target> targets;
    std::vector<Bundle> bundles;
    std::vector<glm::vec3> covers;  // free hiding places
    std::map<ItemID, int> held;
};

}  // namespace game
