/*
 * Turns a sprite or plain colour into a quad or a triangle fan for the UiBuilder. Populate first
 * shrinks the rectangle to the sprite's aspect if asked, begins the batch, then hands over to the
 * plain, linear or radial path. Each path maps its points to texture coordinates through UvAt,
 * measured against the uncut rectangle, so a partial fill crops the picture instead of squeezing
 * it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

glm::vec2 UvAt(const glm::vec4& r, const glm::vec4& uv, glm::vec2 p) {
    // A zero width or height divides by 1 instead, so a collapsed rectangle does not cause a
    // division by zero.
    const glm::vec2 f((p.x - r.x) / (r.z != 0.f ? r.z : 1.f), (p.y - r.y) / (r.w != 0.f ? r.w : 1.f));
    return {uv.x + f.x * uv.z, uv.y + f.y * uv.w};
}

}  // namespace

void Image::Populate(UiBuilder& builder, const RectTransform& rect) {
    glm::vec4 r = rect.rect();
    const Sprite* s = sprite.get();
    if (preserveAspect && s && s->pixelSize.x > 0.f && s->pixelSize.y > 0.f && r.z > 0.f && r.w > 0.f) {
        const float aspect = s->pixelSize.x / s->pixelSize.y;
        if (r.z / r.w > aspect) {
            const float w = r.w * aspect;
            // The pivot splits the spare width: a square sprite in a 200 by 100 rectangle becomes
            // 100 wide, and pivot 0.5 moves it right by 50.
            r.x += (r.z - w) * rect.pivot.x;
            r.z = w;
        } else {
            const float h = r.z / aspect;
            r.y += (r.w - h) * rect.pivot.y;
            r.w = h;
        }
    }
    const glm::vec4 uv = s ? s->uvRect : glm::vec4(0, 0, 1, 1);
    const glm::vec4 c = color * tint;
    builder.Begin(s ? s->texture : nullptr, greyscale);
    const glm::mat3& m = rect.localToCanvas();
    if (type != Type::Filled) return Simple(builder, m, r, uv, c);
    if (fillAmount <= 0.f) return;
    if (fillMethod == FillMethod::Radial360) return Radial(builder, m, r, uv, c);
    Linear(builder, m, r, uv, c);
}

void Image::Simple(UiBuilder& b, const glm::mat3& m, glm::vec4 r, const glm::vec4& uv, const glm::vec4& c) const {
    const glm::vec2 p[4] = {{r.x, r.y}, {r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}, {r.x + r.z, r.y}};
    const glm::vec2 t[4] = {UvAt(r, uv, p[0]), UvAt(r, uv, p[1]), UvAt(r, uv, p[2]), UvAt(r, uv, p[3])};
    b.Quad(m, p, t, c);
}

void Image::Linear(UiBuilder& b, const glm::mat3& m, glm::vec4 r, const glm::vec4& uv, const glm::vec4& c) const {
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    const glm::vec4 full = r;
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.z * amount;
        // Filling from the right moves the left edge: at width 100 and amount 0.25, x shifts by 75
        // and the width becomes 25.
        if (fillOrigin == 1) r.x += r.z - w;
        r.z = w;
    } else {
        const float h = r.w * amount;
        if (fillOrigin == 1) r.y += r.w - h;
        r.w = h;
    }
    const glm::vec2 p[4] = {{r.x, r.y}, {r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}, {r.x + r.z, r.y}};
    const glm::vec2 t[4] = {UvAt(full, uv, p[0]), UvAt(full, uv, p[1]), UvAt(full, uv, p[2]), UvAt(full, uv, p[3])};
    b.Quad(m, p, t, c);
}

void Image::Radial(UiBuilder& b, const glm::mat3& m, glm::vec4 r, const glm::vec4& uv, const glm::vec4& c) const {
    // A fan from the centre, its rim on the rectangle's edge, sweeping from the origin edge.
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    const glm::vec2 centre(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
    const glm::vec2 half(r.z * 0.5f, r.w * 0.5f);
    const float startAngle[4] = {-1.5707963f, 0.f, 1.5707963f, 3.1415927f};  // bottom, right, top, left
    const float start = startAngle[std::clamp(fillOrigin, 0, 3)];
    const float dir = fillClockwise ? -1.f : 1.f;
    // A full ring uses 64 segments and a quarter 16; tiny fills still get 2.
    const int segments = std::max(2, static_cast<int>(std::ceil(64.f * amount)));
    static thread_local std::vector<glm::vec2> points, uvs;
    // The buffers persist between calls on a thread, so the last fan's points must be replaced by
    // just the centre.
    points.assign(1, centre);
    uvs.assign(1, UvAt(r, uv, centre));
    for (int i = 0; i <= segments; ++i) {
        const float a = start + dir * 6.2831853f * amount * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec2 d(std::cos(a), std::sin(a));
        // Walk out to the rectangle's edge along d.
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
        // The nearer edge wins: with half extents 50 and 25 and d at 45 degrees, the distances are
        // about 70.7 and 35.4, so p lands 25 right of and 25 above the centre, on the top edge.
        const glm::vec2 p = centre + d * std::min(tx, ty);
        points.push_back(p);
        uvs.push_back(UvAt(r, uv, p));
    }
    b.Fan(m, points.data(), uvs.data(), static_cast<int>(points.size()), c);
}

}  // namespace eng
