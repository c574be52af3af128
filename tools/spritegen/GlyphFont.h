#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/spritegen/Canvas.h"

struct stbtt_fontinfo;

namespace spritegen {

// The letters on the pictures, from one TrueType file. Glyphs are drawn from their distance
// fields, which gives each letter a clean outline of any width.
class GlyphFont {
public:
    explicit GlyphFont(const std::string& path);
    ~GlyphFont();
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;

    [[nodiscard]] bool ok() const { return static_cast<bool>(info); }
    // Draws `text` (ASCII or UTF-8) with the centre of its ink box on `centre`; `height` is the
    // font's pixel height (about 1.4 times the capital height).
    void Draw(Canvas& canvas, std::string_view text, Vec2 centre, float height, Color fill, Color outline,
              float outlineWidth) const;

private:
    struct Glyph {
        std::vector<unsigned char> field;
        int width = 0, height = 0, left = 0, top = 0;
    };
    [[nodiscard]] std::vector<Glyph> Layout(std::string_view text, float height) const;

    std::vector<unsigned char> data;
    std::unique_ptr<stbtt_fontinfo> info;
};

}  // namespace spritegen
