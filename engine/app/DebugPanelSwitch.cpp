/*
 * Keeps the panel's flag in the current App's services, which must exist before any call.
 */
#include "engine/app/DebugPanelSwitch.h"

#include "engine/core/EngineServices.h"

namespace eng {

bool DebugPanelSwitch::IsShown() { return EngineServices::Current().Get<State>().shown; }

void DebugPanelSwitch::SetShown(bool shown) { EngineServices::Current().Get<State>().shown = shown; }

}  // namespace eng
