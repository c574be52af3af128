#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// The ghost trail's look: Spawn leaves one see-through copy of every visible mesh of the
// character at its current pose, in the trail's colour, that fades out and then goes away. The
// renderer has no fresnel term; the copy glows in its colour instead, scaled by the two fresnel
// strengths, so the authored values still tune how bright the trail is.
class GhostEffect : public eng::Component {
public:
    // Makes one copy; returns how many meshes it copied.
    int Spawn();

    glm::vec4 color{1.f, 0.922f, 0.016f, 1.f};
    float fresnelStrength = 1.2f;
    float fresnelColorStrength = 1.f;
    float opacity = 0.6f;
    float fadeOutTime = 0.5f;
    float mainTextureStrength = 0.f;
};

}  // namespace game
