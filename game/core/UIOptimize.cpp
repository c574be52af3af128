/*
 * Switches a screen's canvas and its listed updaters together, and registers the component type
 * during static initialisation.
 */
#include "game/core/UIOptimize.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/I_UIOptimize.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<UIOptimize>("UIOptimize", [](auto& f) {
    f.Field("components", &UIOptimize::components).Field("canvas", &UIOptimize::canvas);
});
}

void UIOptimize::SetActive(bool isActive) {
    if (eng::Component* c = canvas.Get()) c->SetEnabled(isActive);
    // The cast gives null for an empty reference too, so that is skipped like a component without
    // the interface.
    for (const auto& entry : components)
        if (auto* target = dynamic_cast<I_UIOptimize*>(entry.Get())) target->setUpdate(isActive);
}

}  // namespace game
