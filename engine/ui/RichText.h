#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A stretch of text with one look.
struct TextRun {
    std::string text;
    glm::vec4 color;
    bool bold = false;
    float size = 0.f;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The markup the game's texts use: <b>…</b>, <color=#RRGGBB[AA]>…</color> or a colour name,
// <size=N>…</size>, and <br> or a line break character for a new line. Tags nest; a tag that is not
// one of these (or is malformed) is kept as plain text, as is a stray closing tag.
class RichText {
public:
    [[nodiscard]] static std::vector<TextRun> Parse(std::string_view text, const glm::vec4& baseColor, float baseSize,
                                                    bool baseBold = false);
    // Removes the markup, keeping what would be shown.
    [[nodiscard]] static std::string Strip(std::string_view text);
    [[nodiscard]] static std::optional<glm::vec4> ParseColor(std::string_view value);
};

}  // namespace eng
