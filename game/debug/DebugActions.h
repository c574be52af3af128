#pragma once
#include <string>

#include "game/data/ItemID.h"

namespace game {

// What the testers' panel can do, apart from drawing it: every action goes through the managers
// that play itself uses (the player's items and level progress, the level's game manager, the
// loader, the marketing switch), so a tester sees what a player would, saved files included.
// Each action tells whether it did anything: false when what it needs is not there (no player
// data yet, no level being played, a level already over) or the value is not one it takes.
// Main thread only.
class DebugActions {
public:
    // The most a time-scale action sets; beyond it fixed steps per frame run out anyway.
    static constexpr float kMaxTimeScale = 8.f;

    // The live state the panel shows.
    struct Snapshot {
        int playingLevel = -1;  // counted from 0; -1 without player data
        int highestLevel = -1;
        int coins = 0;
        float timeScale = 1.f;
        bool marketing = false;
        bool levelRunning = false;  // a game manager is there
        std::string gameState;      // the game manager's state by name, empty without one
        int angryScore = 0;
        int pranksDone = 0;
        int pranksTotal = 0;
        std::string enemyState;  // empty without an enemy
        std::string enemyTask;   // the task the enemy runs, empty when none
        ItemID usingSkin = ItemID::None;
        ItemID usingPet = ItemID::None;
    };

    [[nodiscard]] static Snapshot Read();

    // Records every level up to `level` (from 0) as reached, moving the highest and playing level
    // there, as winning them would. False when `level` is negative, above the last level, or
    // not above the highest reached already.
    static bool UnlockLevels(int level);
    // Unlocks up to `level` when needed, makes it the playing level and loads the game scene on it.
    static bool JumpToLevel(int level);
    // Gives (or, negative, takes) coins; never below zero. False when the change is 0.
    static bool AddCoins(int amount);
    // Sets the game speed, 0 (frozen) to kMaxTimeScale; false for a value outside that.
    static bool SetTimeScale(float scale);
    // Ends the level being played at once, won or lost, as its last prank or a capture would.
    static bool EndLevel(bool win);
    // Angers the enemy by `amount`, as a sprung trap would: at the threshold his rage search
    // starts. False unless the level is in play (not warming up, paused or over).
    static bool AddAnger(int amount);
    // Gives and wears a player skin, or a pet skin (None: no pet). Takes effect from the next level.
    static bool WearSkin(ItemID skin);
    static bool WearPet(ItemID pet);
    // Switches the marketing mode (no ads, interface and vision cone hidden).
    static bool SetMarketing(bool on);

    DebugActions() = delete;
};

}  // namespace game
