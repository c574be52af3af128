#pragma once
#include "game/core/Singleton.h"

namespace game {

// The HUD bar that fills while the player sets a trap. So far only the call a set-up makes; the
// bar itself comes with the HUD, and until then the call shows nothing.
class UI_TrapSetupProgressBar : public Singleton<UI_TrapSetupProgressBar> {
public:
    virtual void Setup(float duration);
};

}  // namespace game
