#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/spritegen/Sdf.h"

namespace spritegen {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    [[nodiscard]] static constexpr Color Hex(uint32_t rgb, float alpha = 1.f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
                static_cast<float>(rgb & 0xFF) / 255.f, alpha};
    }
    [[nodiscard]] Color Mix(Color other, float t) const;
    [[nodiscard]] Color Lighter(float amount) const { return Mix(Hex(0xFFFFFF, a), amount); }
    [[nodiscard]] Color Darker(float amount) const { return Mix(Hex(0x000000, a), amount); }
    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// An opaque colour from its 0xRRGGBB value.
[[nodiscard]] constexpr Color Rgb(uint32_t rgb) { return Color::Hex(rgb); }

// One picture being drawn: shapes are laid over each other with smooth edges, like paint. Icons
// are kSize squares; full-screen pictures give their own size.
class Canvas {
public:
    static constexpr int kSize = 128;

    Canvas();
    Canvas(int width, int height);
    void Fill(const Shape& shape, Color color);
    // Fill where the colour changes across the shape (shading, gradients).
    void Fill(const Shape& shape, const std::function<Color(Vec2)>& paint);
    // Lays `color` over one pixel with the given coverage (0 none, 1 full).
    void Blend(int x, int y, Color color, float coverage);
    [[nodiscard]] std::vector<uint8_t> ToRgba8() const;
    [[nodiscard]] int width() const { return w; }
    [[nodiscard]] int height() const { return h; }

private:
    int w;
    int h;
    std::vector<Color> pixels;
};

}  // namespace spritegen
