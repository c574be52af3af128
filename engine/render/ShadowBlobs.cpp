/*
 * Turns floor blobs into one mesh of flat quads: each blob that would show adds four vertices and
 * six indices to shared arrays, which are then moved into the mesh together.
 */
#include "engine/render/ShadowBlobs.h"

namespace eng {

void ShadowBlobs::Build(const std::vector<ShadowCaster::Blob>& blobs, Mesh& out) {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;
    for (const ShadowCaster::Blob& b : blobs) {
        if (b.halfSize.x <= 0.f || b.halfSize.y <= 0.f || b.opacity <= 0.f) continue;
        const auto first = static_cast<uint32_t>(positions.size());
        const glm::vec3 c = b.centre + glm::vec3(0.f, kLift, 0.f);
        for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
            // Maps a corner from 0..1 to -1..1, so a halfSize.x of 2 gives x offsets -2 and 2.
            positions.push_back(c + glm::vec3((corner.x * 2.f - 1.f) * b.halfSize.x, 0.f, (corner.y * 2.f - 1.f) * b.halfSize.y));
            normals.emplace_back(0.f, 1.f, 0.f);
            colors.emplace_back(0.f, 0.f, 0.f, b.opacity);
            uvs.push_back(corner);
        }
        // Two triangles per quad, offset by the vertices already there: the second quad gets 4, 5,
        // 6, 4, 6, 7.
        for (const uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + i);
    }
    out.Set(std::move(positions), std::move(normals), std::move(colors), std::move(uvs), std::move(indices));
}

}  // namespace eng
