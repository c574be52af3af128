#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A picture held on the CPU: RGBA8, or one coverage byte per pixel for glyph atlases (drawn in the
// vertex colour). The GL backend uploads it again whenever `version` changes.
struct OverlayTexture {
    int width = 0;
    int height = 0;
    int channels = 4;  // 4: RGBA; 1: coverage only
    std::vector<uint8_t> rgba;
    uint64_t version = 1;
    std::string name;
};

struct OverlayVertex {
    glm::vec2 position;  // pixels, origin bottom-left
    glm::vec2 uv;
    glm::vec4 color;
};

// One batch of triangles sharing a texture, a clip rectangle and a look.
struct OverlayCommand {
    std::shared_ptr<const OverlayTexture> texture;  // none: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    glm::vec4 clip{0, 0, 0, 0};  // x, y, width, height in pixels; zero size: no clipping
    bool greyscale = false;
    // Every vertex fully opaque and no texture: drawn without blending, which is much cheaper on
    // software rasterisers.
    bool opaque = true;
};

// 2D triangles drawn over the 3D scene, in order (the interface). Built by the UI layer each frame.
struct OverlayDrawList {
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<OverlayCommand> commands;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace eng
