#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/ItemID.h"

namespace game {

// Base of every level object the characters interact with (prank targets, tool bundles, hiding
// places): its identity and its anchor. So far only the members the level-play code reads; the
// animation, schedule and material handling come with the level objects themselves.
class Item : public eng::Component {
public:
    // World position of the anchor `Tf`, or of the object itself when no anchor is set.
    [[nodiscard]] glm::vec3 GetPos() const;
    [[nodiscard]] eng::Transform* GetT() const { return Tf.Get(); }

    bool isActive = false;
    ItemID itemID = ItemID::None;
    eng::Ref<eng::Transform> Tf;
    eng::Ref<eng::Transform> highLightTf;
};

}  // namespace game
