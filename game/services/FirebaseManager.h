#pragma once
#include "game/core/Singleton.h"

namespace game {

// Turns game happenings into analytics events. So far only the two events of a level's first tool
// and first trap.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    // Not yet written: sending arrives with the analytics client; until then these send nothing.
    virtual void PlayerPickFirstTool(int playingLevel, double seconds);
    virtual void PlayerSetFirstTrap(int playingLevel, double seconds);
};

}  // namespace game
