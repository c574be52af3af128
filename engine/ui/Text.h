#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace eng {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text in its rectangle, with the rich-text markup of RichText, wrapped at the rectangle's width.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 28.f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1.f;

    Text() { raycastTarget = false; }

    struct PlacedGlyph {
        char32_t codepoint;
        glm::vec2 pen;  // baseline position, element space
        float size;
        glm::vec4 color;
        bool bold;
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        float width = 0.f;
        float size = 0.f;
    };

    // The lines as they would be drawn in a box of this width (no wrapping when width <= 0).
    [[nodiscard]] std::vector<Line> Layout(float width) const;
    // Width and height the text needs unwrapped (or wrapped at maxWidth when > 0).
    [[nodiscard]] glm::vec2 PreferredSize(float maxWidth = 0.f) const;

    void Populate(UiBuilder& builder, const RectTransform& rect) override;

private:
    // The last layout, reused while nothing that shapes it has changed.
    struct Cache {
        std::string text;
        glm::vec4 color{0.f};
        float fontSize = -1.f;
        float width = -1.f;
        float lineSpacing = 0.f;
        bool richText = false, bold = false, wrap = false;
        std::vector<Line> lines;
    };
    const std::vector<Line>& CachedLayout(float width);
    Cache cache;
};

}  // namespace eng
