#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"

namespace eng {

class MeshRenderer;

// Marks an object whose drawn parts throw a shadow on the floor: put it on the root of a character
// skin or a piece of furniture, so which objects cast is authored with the content. Every enabled
// mesh renderer at or below it casts into the light's shadow map; where the renderer draws blob
// shadows instead, the object gets one soft dark patch on the floor under its footprint.
class ShadowCaster : public Component {
public:
    // The floor patch of a blob shadow: an ellipse centred under the object, lying at its root's
    // height, with half-sizes along world x and z.
    struct Blob {
        glm::vec3 centre{0.f};
        glm::vec2 halfSize{0.f};
        float opacity = 0.f;
    };

    ~ShadowCaster() override;

    // The enabled, visible renderers that cast, this object's and its children's.
    void CollectRenderers(std::vector<MeshRenderer*>& out) const;
    // The blob under the object: `blobRadius` when set, otherwise the footprint of its renderers'
    // bounds (grown by `blobMargin`). None (zero size) when nothing visible casts.
    [[nodiscard]] Blob blob() const;

    void OnEnable() override;
    void OnDisable() override;

    float blobRadius = 0.f;   // metres; 0 fits the blob to what the object draws
    float blobMargin = 0.1f;  // metres added round a fitted footprint, for the soft edge
    float blobOpacity = 0.5f;

    int liveListIndex = -1;
};

}  // namespace eng
