#include "game/level/Item.h"


namespace game {
glm::vec3 Item::GetPos() const {
    const eng::Transform* anchor = Tf.Get();
    return anchor ? anchor->position() : transform().position();
}

}  // namespace game
