/*
 * Bakes a TrueType file into a single-channel atlas with stb_truetype and answers glyph lookups
 * from it. The constructor does all the work: it reads the file, packs each character range,
 * records metrics and texture coordinates, then publishes the flipped bitmap as the texture.
 * Regular() and Bold() each build their font on first use and share it afterwards. Text code walks
 * a string with NextCodepoint and passes each result to Find.
 */
#include "engine/ui/Font.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kAtlasSize = 1024;

// A run of consecutive code points: {32, 95} covers 32 to 126.
struct Range {
    int first;
    int count;
};

// Latin with its accents (Vietnamese included), general punctuation, and a few symbols.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x100, 0x180}, {0x1EA0, 0x5A}, {0x2010, 0x20}, {0x20AC, 1},
                             {0x2190, 4}, {0x2605, 2}, {0x2713, 2}};

}  // namespace

// The texture is assigned last, so an early return leaves valid() false and the glyph map empty.
// stb keeps pointers into the file bytes instead of copying them, so ttf has to outlive the
// packing.
Font::Font(const std::string& file) {
    const auto path = Resources::AssetsRoot() / "fonts" / file;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        Log::Error("{}: the font cannot be read; texts will not be drawn", path.string());
        return;
    }
    std::vector<unsigned char> alpha(static_cast<size_t>(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    // One pixel of padding separates neighbouring glyphs, so filtered sampling does not pick up
    // the next one.
    stbtt_PackBegin(&pack, alpha.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr);
    const float scale = stbtt_ScaleForPixelHeight(&info, baked);
    int ascentUnits = 0, descentUnits = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascentUnits, &descentUnits, &gap);
    ascentPx = static_cast<float>(ascentUnits) * scale;
    descentPx = static_cast<float>(descentUnits) * scale;
    for (const Range& r : kRanges) {
        std::vector<stbtt_packedchar> chars(static_cast<size_t>(r.count));
        // A failed range only warns: the glyphs that did fit are still recorded below, and the
        // rest keep their zeroed entries.
        if (!stbtt_PackFontRange(&pack, ttf.data(), 0, baked, r.first, r.count, chars.data())) {
            Log::Warning("{}: the atlas is full; some characters will be missing", path.string());
        }
        for (int i = 0; i < r.count; ++i) {
            const stbtt_packedchar& c = chars[static_cast<size_t>(i)];
            // Zeroed entries are left out so that Find falls back for them. A space has no ink but
            // does have an advance, so it stays.
            if (c.x1 <= c.x0 && c.xadvance == 0.f) continue;
            Glyph g;
            g.advance = c.xadvance;
            // stb measures y downwards from the baseline, so the bottom edge is negated: a
            // descender reaching 8 pixels below gives an offset of -8.
            g.offset = {c.xoff, -c.yoff2};
            g.size = {c.xoff2 - c.xoff, c.yoff2 - c.yoff};
            const float inv = 1.f / kAtlasSize;
            // Atlas rows are stored top first; flip v so it points up like the interface.
            g.uv = {c.x0 * inv, 1.f - c.y1 * inv, c.x1 * inv, 1.f - c.y0 * inv};
            glyphs.emplace(static_cast<char32_t>(r.first + i), g);
        }
    }
    stbtt_PackEnd(&pack);
    auto tex = std::make_shared<OverlayTexture>();
    tex->width = kAtlasSize;
    tex->height = kAtlasSize;
    tex->name = file;
    // Coverage only: a quarter of the memory to sample per glyph pixel.
    tex->channels = 1;
    tex->rgba.resize(alpha.size());
    // Copies the rows in reverse order to match the flipped v above: the last bitmap row becomes
    // row 0.
    for (int y = 0; y < kAtlasSize; ++y) {
        const auto* src = alpha.data() + static_cast<size_t>(kAtlasSize - 1 - y) * kAtlasSize;
        std::copy(src, src + kAtlasSize, tex->rgba.data() + static_cast<size_t>(y) * kAtlasSize);
    }
    texture = tex;
}

const Font& Font::Regular() {
    static const Font font("DejaVuSans.ttf");
    return font;
}

const Font& Font::Bold() {
    static const Font font("DejaVuSans-Bold.ttf");
    return font;
}

// An unknown character is drawn as '?'. The result is null only when that glyph is missing too, as
// after a failed load, so callers must check it. The pointer refers into this font's map.
const Font::Glyph* Font::Find(char32_t codepoint) const {
    auto it = glyphs.find(codepoint);
    if (it != glyphs.end()) return &it->second;
    it = glyphs.find(U'?');
    return it == glyphs.end() ? nullptr : &it->second;
}

// Requires i < text.size(). The lead byte gives the number of continuation bytes, and each of
// those adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 gives 0xE9.
char32_t Font::NextCodepoint(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A bad lead byte or a sequence cut off by the end of the string consumes one byte, so a
    // decoding loop always moves on and can pick up again at the next character.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace eng
