#pragma once
#include <string_view>

#include "tools/spritegen/Canvas.h"
#include "tools/spritegen/GlyphFont.h"

namespace spritegen {

// The house style of every picture: dark cartoon outlines, a soft top-lit shading, a white shine,
// bold outlined letters and small corner badges that tell variants apart.
class Painter {
public:
    static constexpr Color kInk = Color::Hex(0x2B2233);
    static constexpr Color kWhite = Color::Hex(0xFFFFFF);

    Painter(Canvas& canvas, const GlyphFont& font) : target(canvas), glyphs(font) {}

    void Fill(const Shape& shape, Color color) { target.Fill(shape, color); }
    // The shape with its dark outline, flat colour.
    void Ink(const Shape& shape, Color fill, float outline = 3.f);
    // The same with light from above: lighter at the top of the picture, darker at the bottom.
    void InkShaded(const Shape& shape, Color fill, float outline = 3.f);
    // A translucent white gloss over a part.
    void Shine(const Shape& shape, float alpha = 0.45f);
    // A soft shadow on the ground under an object.
    void Shadow(Vec2 centre, float rx, float ry);
    void Text(std::string_view text, Vec2 centre, float height, Color fill = kWhite, float outline = 3.f);
    // A small disc in the bottom-right corner with a label, for numbered variants.
    void Badge(std::string_view label, Color background);
    [[nodiscard]] Canvas& canvas() { return target; }

private:
    Canvas& target;
    const GlyphFont& glyphs;
};

}  // namespace spritegen
