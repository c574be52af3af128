/*
 * Passes one flag to the canvas, then to the listed components, skipping references that are no
 * longer alive.
 */
#include "game/core/UIOptimize.h"

#include "game/core/I_UIOptimize.h"

namespace game {
void UIOptimize::SetActive(bool isActive) {
    if (eng::Component* c = canvas.Get()) c->SetEnabled(isActive);
    for (const auto& entry : components)
        if (auto* target = dynamic_cast<I_UIOptimize*>(entry.Get())) target->setUpdate(isActive);
}

}  // namespace game
