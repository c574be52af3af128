#include "game/ui/UI_TrapSetupProgressBar.h"


namespace game {
void UI_TrapSetupProgressBar::Setup(float /*duration*/) {}

}  // namespace game
