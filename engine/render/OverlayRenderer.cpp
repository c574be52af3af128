/*
 * Draws a frame's 2D triangle batches with OpenGL. The constructor links a program for each
 * pairing of look and greyscale, then sets up the vertex layout and a one-pixel white texture.
 * Render uploads the whole list into one vertex and one index buffer, then walks the commands in
 * order, setting scissor, blending, texture and program. Texture keeps GL copies keyed by the
 * picture's address and returns the white one when there is no usable picture, which is how Render
 * recognises a plain batch.
 */
#include "engine/render/OverlayRenderer.h"

#include <cstddef>
#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Pixel positions become clip space by p / screen * 2 - 1: on a screen 800 pixels wide, x = 600
// gives 0.75 * 2 - 1 = 0.5. Source puts the #version line in front.
const char* kVertex = R"(
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform vec2 u_Screen;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = vec4(a_Position / u_Screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One program per look, so the per-pixel code has no branches and interpolates only what that look
// reads: plain panels, most of the interface's pixels, take the colour alone.
const char* kFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Texture;
out vec4 o_Color;
void main() {
    vec4 c = v_Color;
#if defined(PICTURE)
    c *= texture(u_Texture, v_Uv);
#elif defined(COVERAGE)
    c.a *= texture(u_Texture, v_Uv).r;
#endif
#ifdef GREYSCALE
    c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
#endif
    o_Color = c;
}
)";

}  // namespace

std::string OverlayRenderer::Source(GlslDialect dialect, bool fragment, Look look, bool greyscale) {
    // #version has to come first and the defines before the body that tests them. GLSL ES fragment
    // shaders have no default float precision, so that header sets one.
    std::string header = dialect == GlslDialect::Core330 ? "#version 330 core\n"
                                                         : "#version 300 es\nprecision mediump float;\n";
    if (look == Look::Picture) header += "#define PICTURE 1\n";
    if (look == Look::Coverage) header += "#define COVERAGE 1\n";
    if (greyscale) header += "#define GREYSCALE 1\n";
    return header + (fragment ? kFragment : kVertex);
}

OverlayRenderer::OverlayRenderer(GlslDialect dialect) {
    for (int look = 0; look < kLooks; ++look) {
        for (int grey = 0; grey < 2; ++grey) {
            Program& p = programs[look][grey];
            p.id = LinkGlProgram(Source(dialect, false, Look(look), grey != 0), Source(dialect, true, Look(look), grey != 0));
            // Programs are linked in index order and the first failure ends construction, so ok()
            // needs to look only at the last one. Handles not reached stay 0, which the destructor
            // skips.
            if (!p.id) return;
            p.screenSize = glGetUniformLocation(p.id, "u_Screen");
            glUseProgram(p.id);
            glUniform1i(glGetUniformLocation(p.id, "u_Texture"), 0);
        }
    }
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array records this binding, so it has to be made while vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    const GLsizei stride = sizeof(OverlayVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps; with only level 0 present the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

OverlayRenderer::~OverlayRenderer() {
    for (auto& [key, entry] : textures) glDeleteTextures(1, &entry.id);
    if (white) glDeleteTextures(1, &white);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ebo) glDeleteBuffers(1, &ebo);
    if (vao) glDeleteVertexArrays(1, &vao);
    for (auto& byGrey : programs)
        for (Program& p : byGrey)
            if (p.id) glDeleteProgram(p.id);
}

GLuint OverlayRenderer::Texture(const std::shared_ptr<const OverlayTexture>& texture) {
    // Too few bytes would make glTexImage2D read past the array: a 64 x 32 RGBA picture needs 64 *
    // 32 * 4 = 8192.
    if (!texture || texture->width <= 0 || texture->height <= 0 ||
        (texture->channels != 1 && texture->channels != 4) ||
        texture->rgba.size() < static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) *
                                   static_cast<size_t>(texture->channels))
        return white;
    TextureEntry& entry = textures[texture.get()];
    // An entry the lookup has just created has an empty owner, so it takes this path too, with no
    // GL name to delete yet.
    if (entry.owner.lock() != texture) {
        // A new texture at the address of a freed one: start over.
        if (entry.id) glDeleteTextures(1, &entry.id);
        // Also puts the version back to 0, so the old picture's version cannot suppress the new
        // one's upload.
        entry = TextureEntry{};
        entry.owner = texture;
    }
    if (!entry.id) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    if (entry.version != texture->version) {
        // GL's default alignment of 4 would read a coverage row 5 pixels wide as 8 bytes and skew
        // the picture; these rows are tightly packed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const bool coverage = texture->channels == 1;
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, texture->width, texture->height, 0,
                     coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture->rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        entry.version = texture->version;
    }
    return entry.id;
}

void OverlayRenderer::Prune() {
    for (auto it = textures.begin(); it != textures.end();) {
        // Entries hold their picture weakly, so the cache does not keep it alive. Once the owner
        // has expired, no command can name that picture again and its GL copy can go.
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void OverlayRenderer::Render(const OverlayDrawList& list, int width, int height) {
    if (!ok() || list.indices.empty() || width <= 0 || height <= 0) return;
    // No program is 0, so the first drawn command binds its own, whatever was in use before.
    GLuint bound = 0;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Blending itself is switched per command: opaque batches draw without it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Program uniforms persist: they change only with the drawable's size.
    if (width != uniformWidth || height != uniformHeight) {
        for (auto& byGrey : programs) {
            for (Program& p : byGrey) {
                glUseProgram(p.id);
                glUniform2f(p.screenSize, static_cast<float>(width), static_cast<float>(height));
            }
        }
        uniformWidth = width;
        uniformHeight = height;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(OverlayVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    for (const OverlayCommand& cmd : list.commands) {
        if (cmd.indexCount == 0) continue;
        // One positive side is enough to turn clipping on, so a rectangle with width but no height
        // hides the batch instead of drawing it unclipped.
        if (cmd.clip.z > 0.f || cmd.clip.w > 0.f) {
            glEnable(GL_SCISSOR_TEST);
            // The corner is truncated and the size rounded: x = 10.7 and width = 20.6 give 10 and
            // 21.
            glScissor(static_cast<GLint>(cmd.clip.x), static_cast<GLint>(cmd.clip.y),
                      static_cast<GLsizei>(cmd.clip.z + 0.5f), static_cast<GLsizei>(cmd.clip.w + 0.5f));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (cmd.opaque)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
        // This also leaves a usable picture bound to unit 0 for the draw. White comes back without
        // being bound, as the Plain program does not sample.
        const GLuint id = Texture(cmd.texture);
        // The test against white comes first because cmd.texture may be null.
        const Look look = id == white ? Look::Plain : cmd.texture->channels == 1 ? Look::Coverage : Look::Picture;
        const GLuint use = programs[int(look)][cmd.greyscale ? 1 : 0].id;
        if (use != bound) glUseProgram(bound = use);
        // With an index buffer bound, the last argument is a byte offset: firstIndex 300 becomes
        // 300 * 4 = 1200.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    if (++frames % 600 == 0) Prune();
}

}  // namespace eng
