#pragma once
#include "game/core/Singleton.h"

namespace game {

// The HUD piece that shows the enemy's mood and current task. So far only the set-up call the game
// manager makes; the display comes with the HUD.
class UI_EnemyState : public Singleton<UI_EnemyState> {
public:
    // Prepares the display for a new level. Not yet written: a no-op until the HUD exists.
    virtual void Init();
};

}  // namespace game
