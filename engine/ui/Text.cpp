/*
 * Turns a string into positioned glyph quads. Layout splits the parsed runs into lines of glyphs
 * whose pens count from the line's left edge, and Populate then places those lines in the
 * rectangle by the alignment and emits a quad for each drawable glyph. Populate goes through
 * CachedLayout, so parsing and wrapping run again only when a compared input has changed, while
 * PreferredSize lays out afresh on each call. Measuring and drawing both take 1.2 times the line's
 * size times lineSpacing as its height, and the two must stay equal.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

const Font& FontFor(bool bold) { return bold ? Font::Bold() : Font::Regular(); }

// Scales the baked advance to the asked size: 20 units baked at 40 become 10 at size 20. A
// codepoint the font lacks gets zero width, so it stays in the line without taking room.
float Advance(char32_t cp, float size, bool bold) {
    const Font& f = FontFor(bold);
    const Font::Glyph* g = f.Find(cp);
    return g ? g->advance * size / f.bakeSize() : 0.f;
}

}  // namespace

std::vector<Text::Line> Text::Layout(float width) const {
    std::vector<TextRun> runs = richText ? RichText::Parse(text, color, fontSize, bold)
                                         : std::vector<TextRun>{{text, color, bold, fontSize}};
    std::vector<Line> lines(1);
    lines.back().size = fontSize;
    // Glyphs of the current word, kept apart so a wrap can move the whole word down.
    size_t wordStart = 0;
    // Growing the vector can move its elements, so a pointer to a line must be fetched again after
    // this call.
    auto newLine = [&](float size) {
        lines.push_back({});
        lines.back().size = size;
        wordStart = 0;
    };
    for (const TextRun& run : runs) {
        for (size_t i = 0; i < run.text.size();) {
            const char32_t cp = Font::NextCodepoint(run.text, i);
            if (cp == U'\n') {
                newLine(run.size);
                continue;
            }
            Line* line = &lines.back();
            line->size = std::max(line->size, run.size);
            const float adv = Advance(cp, run.size, run.bold);
            // A space never causes a wrap. With a width of 100, a line at 95 and an advance of 8
            // wrap, since 103 exceeds 100. The test for an empty line keeps a glyph wider than the
            // box from leaving a blank line above it.
            if (wrap && width > 0.f && cp != U' ' && line->width + adv > width && !line->glyphs.empty()) {
                // Move the word being typed to a new line; a word wider than the box is cut here.
                std::vector<PlacedGlyph> word;
                // A wordStart of 0 means the word began this line, so it stays and is cut; one
                // equal to the glyph count means a space came last and there is nothing to move.
                if (wordStart > 0 && wordStart < line->glyphs.size()) {
                    word.assign(line->glyphs.begin() + static_cast<std::ptrdiff_t>(wordStart), line->glyphs.end());
                    line->width = word.front().pen.x;
                    line->glyphs.resize(wordStart);
                }
                // Spaces left at the break are dropped and the width returns to their pen, so
                // centred and right-aligned lines are measured by their visible text.
                while (!line->glyphs.empty() && line->glyphs.back().codepoint == U' ') {
                    line->width = line->glyphs.back().pen.x;
                    line->glyphs.pop_back();
                }
                newLine(run.size);
                line = &lines.back();
                for (PlacedGlyph g : word) {
                    g.pen.x = line->width;
                    line->width += Advance(g.codepoint, g.size, g.bold);
                    line->size = std::max(line->size, g.size);
                    line->glyphs.push_back(g);
                }
            }
            line->glyphs.push_back({cp, {line->width, 0.f}, run.size, run.color, run.bold});
            line->width += adv;
            if (cp == U' ') wordStart = line->glyphs.size();
        }
    }
    return lines;
}

glm::vec2 Text::PreferredSize(float maxWidth) const {
    glm::vec2 size(0.f);
    for (const Line& l : Layout(maxWidth)) {
        size.x = std::max(size.x, l.width);
        size.y += l.size * 1.2f * lineSpacing;
    }
    return size;
}

const std::vector<Text::Line>& Text::CachedLayout(float width) {
    Cache& c = cache;
    if (c.text != text || c.color != color || c.fontSize != fontSize || c.width != width ||
        c.lineSpacing != lineSpacing || c.richText != richText || c.bold != bold || c.wrap != wrap) {
        c = Cache{text, color, fontSize, width, lineSpacing, richText, bold, wrap, Layout(width)};
    }
    return c.lines;
}

void Text::Populate(UiBuilder& builder, const RectTransform& rect) {
    const glm::vec4 r = rect.rect();
    const std::vector<Line>& lines = CachedLayout(wrap ? r.z : 0.f);
    float total = 0.f;
    for (const Line& l : lines) total += l.size * 1.2f * lineSpacing;
    // The anchors are numbered row by row, three to a row: MiddleRight is 5, giving column 2 and
    // row 1.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    // Y grows upwards. For y 0, height 100 and a total of 40, the text starts at 100, 70 or 40 for
    // the upper, middle and lower rows.
    float top = row == 0 ? r.y + r.w : row == 1 ? r.y + (r.w + total) * 0.5f : r.y + total;
    const glm::mat3& m = rect.localToCanvas();
    for (const Line& line : lines) {
        const float lineHeight = line.size * 1.2f * lineSpacing;
        const float baseline = top - line.size * 0.95f;
        top -= lineHeight;
        const float left = column == 0 ? r.x : column == 1 ? r.x + (r.z - line.width) * 0.5f : r.x + r.z - line.width;
        for (const PlacedGlyph& g : line.glyphs) {
            const Font& font = FontFor(g.bold);
            const Font::Glyph* glyph = font.Find(g.codepoint);
            if (!glyph || glyph->size.x <= 0.f || !font.valid()) continue;
            const float k = g.size / font.bakeSize();
            const glm::vec2 p0(left + g.pen.x + glyph->offset.x * k, baseline + glyph->offset.y * k);
            const glm::vec2 p1 = p0 + glyph->size * k;
            const glm::vec2 corners[4] = {{p0.x, p0.y}, {p0.x, p1.y}, {p1.x, p1.y}, {p1.x, p0.y}};
            const glm::vec4& uv = glyph->uv;
            const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
            builder.Begin(font.atlas(), false);
            builder.Quad(m, corners, uvs, g.color * tint);
        }
    }
}

}  // namespace eng
