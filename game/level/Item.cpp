/*
 * Registers the object's authored fields and tells where it stands, reading the transform at each
 * call so that a moving anchor is followed.
 */
#include "game/level/Item.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<Item>("Item", [](auto& f) {
    f.Field("isActive", &Item::isActive)
        .Field("itemID", &Item::itemID)
        .Field("Tf", &Item::Tf)
        .Field("highLightTf", &Item::highLightTf);
});
}

glm::vec3 Item::GetPos() const {
    const eng::Transform* anchor = Tf.Get();
    return anchor ? anchor->position() : transform().position();
}

}  // namespace game
