#include "game/ui/UI_EnemyState.h"


namespace game {
void UI_EnemyState::Init() {}

}  // namespace game
