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

    [[nodiscard]] bool ok() const { return programs[kLooks - 1][1].id != 0; }
    void Render(const OverlayDrawList& list, int drawableWidth, int drawableHeight);
    // What a batch's pixels read: its colour alone, an RGBA picture, or a coverage mask (glyphs).
    enum class Look { Plain = 0, Picture = 1, Coverage = 2 };
    [[nodiscard]] static std::string Source(GlslDialect dialect, bool fragment, Look look, bool greyscale);

private:
    struct TextureEntry {
        GLuint id = 0;
        uint64_t version = 0;
        std::weak_ptr<const OverlayTexture> owner;
    };
    GLuint Texture(const std::shared_ptr<const OverlayTexture>& texture);
    void Prune();

    struct Program {
        GLuint id = 0;
        GLint screenSize = -1;
    };
    static constexpr int kLooks = 3;
    Program programs[kLooks][2];  // by look, then plain or greyscale
    GLuint vao = 0, vbo = 0, ebo = 0, white = 0;
    int uniformWidth = -1, uniformHeight = -1;
    std::unordered_map<const OverlayTexture*, TextureEntry> textures;
    int frames = 0;
};

}  // namespace eng
