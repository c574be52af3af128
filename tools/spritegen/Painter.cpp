/*
 * Draws distance shapes onto one canvas in one shared style. An outlined mark is painted twice,
 * first the shape grown by the outline width in dark ink, then the shape itself on top, so the
 * order of the two fills matters. An outline of 0 skips the dark copy.
 */
#include "tools/spritegen/Painter.h"

#include <algorithm>

namespace spritegen {

void Painter::Ink(const Shape& shape, Color fill, float outline) {
    if (outline > 0.f) target.Fill(Sdf::Grow(shape, outline), kInk);
    target.Fill(shape, fill);
}

void Painter::InkShaded(const Shape& shape, Color fill, float outline) {
    if (outline > 0.f) target.Fill(Sdf::Grow(shape, outline), kInk);
    const float height = static_cast<float>(target.height());
    target.Fill(shape, [fill, height](Vec2 p) {
        const float t = std::clamp(p.y / height, 0.f, 1.f);
        // The scale is the canvas height, not the shape's: y 0 lightens by 0.225, the middle keeps
        // the fill, the bottom edge darkens by 0.2.
        return t < 0.5f ? fill.Lighter((0.5f - t) * 0.45f) : fill.Darker((t - 0.5f) * 0.4f);
    });
}

void Painter::Shine(const Shape& shape, float alpha) { target.Fill(shape, kWhite.WithAlpha(alpha)); }

void Painter::Shadow(Vec2 centre, float rx, float ry) {
    target.Fill(Sdf::Grow(Sdf::Ellipse(centre, rx, ry), 2.f), kInk.WithAlpha(0.12f));
    target.Fill(Sdf::Ellipse(centre, rx, ry), kInk.WithAlpha(0.18f));
}

void Painter::Text(std::string_view text, Vec2 centre, float height, Color fill, float outline) {
    glyphs.Draw(target, text, centre, height, fill, kInk, outline);
}

void Painter::Badge(std::string_view label, Color background) {
    const Vec2 c{106.f, 106.f};
    Ink(Sdf::Circle(c, 16.f), background, 3.f);
    Text(label, c, 26.f, kWhite, 2.f);
}

}  // namespace spritegen
