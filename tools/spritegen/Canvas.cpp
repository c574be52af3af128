#include "tools/spritegen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace spritegen {

Color Color::Mix(Color other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

Canvas::Canvas() : Canvas(kSize, kSize) {}

Canvas::Canvas(int width, int height)
    : w(width), h(height), pixels(static_cast<size_t>(width) * static_cast<size_t>(height), Color{0.f, 0.f, 0.f, 0.f}) {}

void Canvas::Fill(const Shape& shape, Color color) {
    Fill(shape, [color](Vec2) { return color; });
}

void Canvas::Fill(const Shape& shape, const std::function<Color(Vec2)>& paint) {
    // Distances never overstate how far a pixel is from the shape, so a block whose centre is
    // further out than the block's half diagonal (plus the half-pixel edge) holds no paint at all.
    constexpr int kBlock = 8;
    constexpr float kReach = kBlock * 0.7072f + 0.5f;
    for (int by = 0; by < h; by += kBlock) {
        for (int bx = 0; bx < w; bx += kBlock) {
            const Vec2 centre{static_cast<float>(bx + kBlock / 2), static_cast<float>(by + kBlock / 2)};
            if (shape(centre) > kReach) continue;
            for (int y = by; y < by + kBlock; ++y) {
                for (int x = bx; x < bx + kBlock; ++x) {
                    const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    const float coverage = std::clamp(0.5f - shape(p), 0.f, 1.f);
                    if (coverage > 0.f) Blend(x, y, paint(p), coverage);
                }
            }
        }
    }
}

void Canvas::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    Color& d = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    const float sa = std::clamp(color.a * coverage, 0.f, 1.f);
    const float outA = sa + d.a * (1.f - sa);
    if (outA <= 0.f) return;
    const auto over = [&](float s, float dst) { return (s * sa + dst * d.a * (1.f - sa)) / outA; };
    d = {over(color.r, d.r), over(color.g, d.g), over(color.b, d.b), outA};
}

std::vector<uint8_t> Canvas::ToRgba8() const {
    std::vector<uint8_t> out;
    out.reserve(pixels.size() * 4);
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (const Color& c : pixels) {
        // Fully clear pixels carry no colour, so identical pictures encode to identical bytes.
        if (byte(c.a) == 0) {
            out.insert(out.end(), {0, 0, 0, 0});
            continue;
        }
        out.insert(out.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    }
    return out;
}

}  // namespace spritegen
