#pragma once
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/render/ShadowCaster.h"

namespace eng {

// The cheap shadow: one flat quad per caster lying just above the floor, dark in its vertex colour
// with the blob's opacity in alpha. Its uvs run 0..1 across the quad, so the soft round billboard
// shading turns each quad into an ellipse that fades out at its rim. CPU only.
class ShadowBlobs {
public:
    // Height above the caster's root the quad floats at, so it never fights the floor for depth.
    static constexpr float kLift = 0.015f;

    // Rewrites `out` with one quad per blob of non-zero size.
    static void Build(const std::vector<ShadowCaster::Blob>& blobs, Mesh& out);
};

}  // namespace eng
