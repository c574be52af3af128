#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/OverlayDrawList.h"

namespace eng {

// A font baked once into a texture atlas (DejaVu Sans from assets/fonts). Glyph metrics are in
// atlas pixels at bakeSize; text of another size scales them.
class Font {
public:
    struct Glyph {
        glm::vec2 offset;   // from the pen position to the quad's bottom-left, y up
        glm::vec2 size;
        glm::vec4 uv;       // u0, v0, u1, v1 (v up)
        float advance = 0.f;
    };

    [[nodiscard]] static const Font& Regular();
    [[nodiscard]] static const Font& Bold();

    [[nodiscard]] const Glyph* Find(char32_t codepoint) const;
    [[nodiscard]] float bakeSize() const { return baked; }
    [[nodiscard]] float ascent() const { return ascentPx; }
    [[nodiscard]] float descent() const { return descentPx; }
    [[nodiscard]] const std::shared_ptr<const OverlayTexture>& atlas() const { return texture; }
    [[nodiscard]] bool valid() const { return texture != nullptr; }

    // Decodes one UTF-8 code point at text[i], advancing i; invalid bytes give U+FFFD.
    static char32_t NextCodepoint(const std::string& text, size_t& i);

private:
    explicit Font(const std::string& file);
    std::unordered_map<char32_t, Glyph> glyphs;
    std::shared_ptr<const OverlayTexture> texture;
    float baked = 40.f;
    float ascentPx = 0.f;
    float descentPx = 0.f;
};

}  // namespace eng
