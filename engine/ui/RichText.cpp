/*
 * Splits marked-up text into runs that each have one look. Parse walks the text once, gathers
 * characters in a pending string and flushes it through Emit before the look changes. A stack
 * holds the open tags with the look inside each, so closing a tag just pops back to the look
 * around it. Strip goes through Parse too, so both agree on what counts as markup.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace eng {
namespace {

struct Look {
    glm::vec4 color;
    float size;
    bool bold;
};

enum class TagKind { None, Bold, Color, Size, Break };

// For an opening tag, look is the complete look inside it, not just the changed part. Length
// counts both angle brackets and may be set even when kind stays None, so kind must be checked
// first.
struct Tag {
    TagKind kind = TagKind::None;
    bool closing = false;
    Look look{};
    size_t length = 0;
};

std::optional<int> Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Reads the tag starting at text[0] == '<'; kind None when it is not markup we know.
Tag ReadTag(std::string_view text, const Look& current) {
    Tag tag;
    // For "<b>" the bracket is at 2, the body is the one character "b" and the length is 3. With
    // no '>' at all, the '<' ends up as plain text.
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return tag;
    std::string_view body = text.substr(1, close - 1);
    tag.length = close + 1;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "b") tag.kind = TagKind::Bold;
        if (body == "color") tag.kind = TagKind::Color;
        if (body == "size") tag.kind = TagKind::Size;
        return tag;
    }
    // Starting from the surrounding look lets a nested tag change one property and keep the rest,
    // so a size tag inside bold stays bold.
    tag.look = current;
    if (body == "b") {
        tag.kind = TagKind::Bold;
        tag.look.bold = true;
    } else if (body == "br") {
        tag.kind = TagKind::Break;
    } else if (body.rfind("color=", 0) == 0) {
        std::string_view value = body.substr(6);
        // The length test keeps a lone quote character from counting as both the opening and the
        // closing quote.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        if (auto c = RichText::ParseColor(value)) {
            tag.kind = TagKind::Color;
            tag.look.color = *c;
        }
    } else if (body.rfind("size=", 0) == 0) {
        float size = 0.f;
        const std::string_view value = body.substr(5);
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must use up the whole value, so "12px" is rejected, as are zero and negative
        // sizes.
        if (ec == std::errc() && end == value.data() + value.size() && size > 0.f) {
            tag.kind = TagKind::Size;
            tag.look.size = size;
        }
    }
    return tag;
}

// Neighbours with the same look are joined: "<b>a</b><b>b</b>" gives one bold run "ab". Empty
// pending text adds no run, so "<b></b>" leaves nothing behind.
void Emit(std::vector<TextRun>& runs, std::string& pending, const Look& look) {
    if (pending.empty()) return;
    if (!runs.empty() && runs.back().color == look.color && runs.back().bold == look.bold &&
        runs.back().size == look.size) {
        runs.back().text += pending;
    } else {
        runs.push_back({pending, look.color, look.bold, look.size});
    }
    pending.clear();
}

}  // namespace

std::optional<glm::vec4> RichText::ParseColor(std::string_view value) {
    static const std::pair<const char*, glm::vec4> names[] = {
        {"red", {1, 0, 0, 1}},      {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},    {"black", {0, 0, 0, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},     {"magenta", {1, 0, 1, 1}},    {"lime", {0, 1, 0, 1}},
    };
    // Names match exactly, including case; anything else must be '#' with six or eight hex digits.
    for (const auto& [name, colour] : names)
        if (value == name) return colour;
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    // Six digits fill three channels and leave alpha at 1; eight fill all four. "#FF8000" gives 1,
    // about 0.502 and 0.
    for (size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        auto hi = Hex(value[1 + i * 2]);
        auto lo = Hex(value[2 + i * 2]);
        if (!hi || !lo) return std::nullopt;
        channels[i] = static_cast<float>(*hi * 16 + *lo) / 255.f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

std::vector<TextRun> RichText::Parse(std::string_view text, const glm::vec4& baseColor, float baseSize,
                                     bool baseBold) {
    std::vector<TextRun> runs;
    // The bottom entry holds the base look and is never popped, so stack.back() is valid
    // throughout.
    std::vector<std::pair<TagKind, Look>> stack{{TagKind::None, {baseColor, baseSize, baseBold}}};
    std::string pending;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        const Tag tag = ReadTag(text.substr(i), stack.back().second);
        if (tag.kind == TagKind::None) {
            // Only the '<' is taken as text and reading resumes right after it, so in "<x<b>" the
            // bold tag is still found.
            pending += text[i++];
            continue;
        }
        if (tag.kind == TagKind::Break) {
            // A break does not change the look, so the run simply continues across the new line.
            pending += '\n';
        } else if (tag.closing) {
            // Only the innermost open tag can be closed: in "<b><size=20>x</b>" the "</b>" is
            // shown as text because size is still open.
            if (stack.size() == 1 || stack.back().first != tag.kind) {
                // A closing tag that matches nothing open is shown as typed.
                pending.append(text.substr(i, tag.length));
                i += tag.length;
                continue;
            }
            // Must come before the pop, as the pending text still has the closing tag's look.
            Emit(runs, pending, stack.back().second);
            stack.pop_back();
        } else {
            Emit(runs, pending, stack.back().second);
            stack.emplace_back(tag.kind, tag.look);
        }
        i += tag.length;
    }
    // A tag left open applies to the end of the text.
    Emit(runs, pending, stack.back().second);
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text, glm::vec4(1.f), 1.f)) out += r.text;
    return out;
}

}  // namespace eng
