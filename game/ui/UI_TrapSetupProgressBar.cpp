#include "game/ui/UI_TrapSetupProgressBar.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<UI_TrapSetupProgressBar>("UI_TrapSetupProgressBar");
}

void UI_TrapSetupProgressBar::Setup(float /*duration*/) {}

}  // namespace game
