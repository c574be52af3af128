#pragma once
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/render/Texture.h"

namespace eng {

// Merges a camera's opaque draws that have not changed since its previous frame into one mesh per
// look, so a furnished room costs a handful of draw calls instead of one per piece: software
// rasterisers and phone drivers pay a lot per call. The merged mesh holds world-space positions
// and normals and the material colour in its vertex colours, so it shades exactly like the pieces
// drawn one by one. It is kept (and stays uploaded, its version unchanged) until one of its pieces
// moves, changes its mesh or its material, or leaves; a piece that changes this frame is drawn on
// its own until it settles. CPU only: the renderer uploads the merged meshes.
class DrawBatcher {
public:
    // What, besides the vertices, the shader reads per draw. Pieces of one look share a batch.
    struct Look {
        int mode = 0;
        bool twoSided = false;
        float emissionR = 0.f, emissionG = 0.f, emissionB = 0.f;
        float flicker = 0.f;
        float invisible = 0.f;
        // The main texture (null: white) with its tiling and offset, and whether it is mapped by
        // world position (merged meshes are in world space, so that maps the same merged or alone).
        TexturePtr texture;
        float tileX = 1.f, tileY = 1.f, offsetX = 0.f, offsetY = 0.f;
        float worldUV = 0.f;
        auto operator<=>(const Look&) const = default;
        [[nodiscard]] glm::vec3 emission() const { return {emissionR, emissionG, emissionB}; }
    };
    // One opaque draw: `id` tells the same piece apart from frame to frame.
    struct Piece {
        int id = 0;
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 model{1.f};
        glm::vec4 color{1.f};
        Look look;
    };
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        Look look;
        int pieces = 0;
    };

    // Splits this frame's pieces into merged batches and the indices of pieces to draw alone (in
    // their given order). Looks with a single settled piece draw it alone.
    void Split(const std::vector<Piece>& pieces, std::vector<Batch>& batches, std::vector<size_t>& alone);
    // Merged meshes rebuilt since the batcher was made (for tests).
    [[nodiscard]] int rebuilds() const { return rebuildCount; }

    // The merged CPU mesh of `pieces`: world-space positions and normals, material colour times
    // vertex colour. Pieces without normals or colours get the GPU upload's defaults (up, white).
    static void Merge(const std::vector<const Piece*>& pieces, Mesh& out);

private:
    struct Seen {
        const Mesh* mesh = nullptr;
        uint64_t version = 0;
        glm::mat4 model{1.f};
        glm::vec4 color{1.f};
        Look look;
        bool operator==(const Seen&) const = default;
    };
    struct Group {
        std::vector<std::pair<int, Seen>> members;
        std::vector<std::shared_ptr<const Mesh>> keepAlive;  // so a member's mesh address is never reused
        std::shared_ptr<Mesh> merged;
        bool used = false;
    };
    [[nodiscard]] static Seen SeenOf(const Piece& piece);

    std::unordered_map<int, Seen> previous;
    std::map<Look, Group> groups;
    int rebuildCount = 0;
};

}  // namespace eng
