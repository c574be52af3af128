/*
 * Paints short texts in a TrueType face. The constructor loads and parses the file; Draw has
 * Layout decode the text into placed distance fields, measures their joint ink box, centres it and
 * blends outline and fill pixel by pixel. The parsed font reads from the loaded bytes, so the two
 * members belong together for the object's whole life.
 */
#include "tools/spritegen/GlyphFont.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace spritegen {
namespace {

// Field values fall by 128 / 6, about 21.3, per pixel outward from 128 at the edge and reach 0 six
// pixels out. An outline wider than about 5.5 pixels would therefore tint the whole glyph box.
constexpr int kPadding = 6;
constexpr unsigned char kOnEdge = 128;
constexpr float kDistScale = 128.f / kPadding;

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask leaves 5, 4 or 3 payload bits for 1, 2 or 3 extra bytes: C3 A9 gives 3, then 3
        // << 6 | 0x29 = 0xE9. The bound in the loop below keeps a sequence cut off by the end of
        // the text from reading past it.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

GlyphFont::GlyphFont(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data.empty()) return;
    auto font = std::make_unique<stbtt_fontinfo>();
    // The font info keeps a pointer into data, so data must not change from here on. After a
    // failed load info stays null, which ok() reports and Draw checks.
    if (stbtt_InitFont(font.get(), data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) info = std::move(font);
}

// Defined here because deleting stbtt_fontinfo needs its full type, which the header lacks.
GlyphFont::~GlyphFont() = default;

std::vector<GlyphFont::Glyph> GlyphFont::Layout(std::string_view text, float height) const {
    std::vector<Glyph> glyphs;
    const float scale = stbtt_ScaleForPixelHeight(info.get(), height);
    float pen = 0.f;
    char32_t previous = 0;
    for (const char32_t cp : Decode(text)) {
        if (previous) pen += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(info.get(), static_cast<int>(previous), static_cast<int>(cp)));
        Glyph g;
        int xoff = 0, yoff = 0;
        unsigned char* field = stbtt_GetCodepointSDF(info.get(), scale, static_cast<int>(cp), kPadding, kOnEdge,
                                                     kDistScale, &g.width, &g.height, &xoff, &yoff);
        // A glyph without a shape, such as a space, has no field but still advances the pen below.
        if (field) {
            g.field.assign(field, field + g.width * g.height);
            stbtt_FreeSDF(field, nullptr);
            g.left = static_cast<int>(std::lround(pen)) + xoff;
            g.top = yoff;
            glyphs.push_back(std::move(g));
        }
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(info.get(), static_cast<int>(cp), &advance, &bearing);
        pen += scale * static_cast<float>(advance);
        previous = cp;
    }
    return glyphs;
}

void GlyphFont::Draw(Canvas& canvas, std::string_view text, Vec2 centre, float height, Color fill, Color outline,
                     float outlineWidth) const {
    if (!info) return;
    const std::vector<Glyph> glyphs = Layout(text, height);
    if (glyphs.empty()) return;
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
    for (const Glyph& g : glyphs) {
        // Glyph boxes include the padding, so it is taken off to measure the ink alone.
        left = std::min(left, g.left + kPadding);
        top = std::min(top, g.top + kPadding);
        right = std::max(right, g.left + g.width - kPadding);
        bottom = std::max(bottom, g.top + g.height - kPadding);
    }
    const int dx = static_cast<int>(std::lround(centre.x - static_cast<float>(left + right) * 0.5f));
    const int dy = static_cast<int>(std::lround(centre.y - static_cast<float>(top + bottom) * 0.5f));
    // Every outline first, then every fill, so a letter's outline never cuts into its neighbour.
    for (int pass = 0; pass < 2; ++pass) {
        const float grow = pass == 0 ? outlineWidth : 0.f;
        if (pass == 0 && outlineWidth <= 0.f) continue;
        for (const Glyph& g : glyphs) {
            for (int y = 0; y < g.height; ++y) {
                for (int x = 0; x < g.width; ++x) {
                    const float inside =
                        (static_cast<float>(g.field[static_cast<size_t>(y * g.width + x)]) - kOnEdge) / kDistScale;
                    // Adding half a pixel gives a one-pixel soft edge: field 128 is distance 0 and
                    // coverage 0.5, while with a 4 pixel outline the same 0.5 falls about 4 pixels
                    // further out.
                    const float coverage = std::clamp(inside + grow + 0.5f, 0.f, 1.f);
                    if (coverage > 0.f) canvas.Blend(g.left + x + dx, g.top + y + dy, pass == 0 ? outline : fill, coverage);
                }
            }
        }
    }
}

}  // namespace spritegen
