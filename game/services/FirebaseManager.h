#pragma once
#include <string_view>

#include "game/core/Singleton.h"

namespace game {

// Turns game happenings into analytics events. So far only the events of a level's start, its first
// tool, its first trap and each sprung trap.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    // Not yet written: sending arrives with the analytics client; until then these send nothing.
    virtual void PlayerPickFirstTool(int playingLevel, double seconds);
    virtual void PlayerSetFirstTrap(int playingLevel, double seconds);
    // A sprung trap: the target's item name and the seconds it stood ready.
    virtual void TriggerTrap(int playingLevel, std::string_view item, double seconds);
    // A level's play starts: the game scene's and the arena's.
    virtual void PlayLevel(int playingLevel);
};

}  // namespace game
