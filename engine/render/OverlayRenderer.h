#pragma once
#include <epoxy/gl.h>

#include <unordered_map>

#include "engine/render/GlProgram.h"
#include "engine/render/OverlayDrawList.h"

namespace eng {

// Draws a 2D overlay list (the interface) over whatever is in the drawable: alpha-blended, no depth,
// each command with its texture (plain colour without one), its grey look and its clip rectangle.
// Textures are uploaded once and again only when their version changes. Needs a current GL context.
class OverlayRenderer {
public:
    explicit OverlayRenderer(GlslDialect dialect);
    ~OverlayRenderer();
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;

    [[nodiscard]] bool ok() const { return program != 0; }
    void Render(const OverlayDrawList& list, int drawableWidth, int drawableHeight);
    [[nodiscard]] static std::string Source(GlslDialect dialect, bool fragment);

private:
    struct TextureEntry {
        GLuint id = 0;
        uint64_t version = 0;
        std::weak_ptr<const OverlayTexture> owner;
    };
    GLuint Texture(const std::shared_ptr<const OverlayTexture>& texture);
    void Prune();

    GLuint program = 0, vao = 0, vbo = 0, ebo = 0, white = 0;
    GLint screenSize = -1, greyscale = -1, sampler = -1, textured = -1;
    std::unordered_map<const OverlayTexture*, TextureEntry> textures;
    int frames = 0;
};

}  // namespace eng
