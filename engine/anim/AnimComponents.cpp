/*
 * Registers Animator under the name "Animator" and binds three of its public fields, controller,
 * unscaledTime and speed, to field names.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/anim/Animator.h"

namespace eng {

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator", [](auto& f) {
        f.Field("controller", &Animator::controller)
            .Field("unscaledTime", &Animator::unscaledTime)
            .Field("speed", &Animator::speed);
    });
}

}  // namespace eng
