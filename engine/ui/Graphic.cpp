/*
 * Batches interface geometry into the overlay list, and gives graphics their default rectangle hit
 * test. Begin opens a command for a texture, look and clip, or continues the last one; Quad and
 * Fan then append vertices and indices and grow that command's index count. Vertex is the one
 * place where canvas units become pixels and the current alpha is applied.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace eng {

// The clip is stored in pixels. It reaches the list only through the next Begin, so set it before
// starting the batch it should cut.
void UiBuilder::SetClip(const glm::vec4& canvasRect) { clip = canvasRect * scale; }

// Only the last command can be extended, which preserves drawing order and keeps each command's
// indices contiguous. An untextured command starts as opaque until Vertex meets an alpha below 1.
void UiBuilder::Begin(const std::shared_ptr<const OverlayTexture>& texture, bool greyscale) {
    if (!out.commands.empty()) {
        const OverlayCommand& last = out.commands.back();
        if (last.texture == texture && last.greyscale == greyscale && last.clip == clip) return;
    }
    OverlayCommand cmd;
    cmd.texture = texture;
    cmd.greyscale = greyscale;
    cmd.clip = clip;
    cmd.firstIndex = static_cast<uint32_t>(out.indices.size());
    cmd.opaque = texture == nullptr;
    out.commands.push_back(cmd);
}

// Needs an open command, because translucent vertices clear its opaque flag; Quad and Fan make
// sure there is one.
uint32_t UiBuilder::Vertex(const glm::mat3& toCanvas, glm::vec2 p, glm::vec2 uv, const glm::vec4& color) {
    const glm::vec2 c = glm::vec2(toCanvas * glm::vec3(p, 1.f)) * scale;
    const float a = color.a * alpha;
    if (a < 1.f) out.commands.back().opaque = false;
    out.vertices.push_back({c, uv, glm::vec4(glm::vec3(color), a)});
    return static_cast<uint32_t>(out.vertices.size() - 1);
}

void UiBuilder::Quad(const glm::mat3& toCanvas, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                     const glm::vec4& color) {
    if (out.commands.empty()) Begin(nullptr, false);
    uint32_t v[4];
    for (int i = 0; i < 4; ++i) v[i] = Vertex(toCanvas, corners[i], uvs[i], color);
    for (uint32_t i : {v[0], v[1], v[2], v[0], v[2], v[3]}) out.indices.push_back(i);
    out.commands.back().indexCount += 6;
}

// Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, nine indices in all. Fewer than three
// points draw nothing.
void UiBuilder::Fan(const glm::mat3& toCanvas, const glm::vec2* points, const glm::vec2* uvs, int count,
                    const glm::vec4& color) {
    if (count < 3) return;
    if (out.commands.empty()) Begin(nullptr, false);
    const uint32_t first = static_cast<uint32_t>(out.vertices.size());
    for (int i = 0; i < count; ++i) Vertex(toCanvas, points[i], uvs[i], color);
    for (int i = 1; i + 1 < count; ++i) {
        out.indices.push_back(first);
        out.indices.push_back(first + static_cast<uint32_t>(i));
        out.indices.push_back(first + static_cast<uint32_t>(i + 1));
        out.commands.back().indexCount += 3;
    }
}

bool Graphic::Hit(const RectTransform& rect, const glm::vec2& canvasPoint) const {
    return rect.ContainsCanvasPoint(canvasPoint);
}

}  // namespace eng
