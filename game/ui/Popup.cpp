/*
 * Registers the popup base component, with its identity as a settable field.
 */
#include "game/ui/Popup.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<Popup>("Popup", [](auto& f) {
    f.Field("popupID", &Popup::popupID);
});
}
}  // namespace game
