/*
 * Feeds markup strings to RichText and compares the styled runs, the stripped text and the colour
 * parsing with expected values. Parse starts from the colour and size passed in, here white and
 * 20, and opens a new run where the style changes.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using eng::RichText;
using eng::TextRun;

namespace {
const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kRed{1, 0, 0, 1};
}  // namespace

TEST(RichTextParse, TableOfMarkup) {
    struct Case {
        const char* input;
        // Runs are listed as text, colour, bold and size. Empty input gives no runs at all, not
        // one empty run.
        std::vector<TextRun> expected;
    };
    // 0x88 is 136, hence 136 / 255. Six digits leave alpha at 1, while a fourth pair sets it: 0x80
    // gives 128 / 255.
    const glm::vec4 hex{1.f, 136.f / 255.f, 0.f, 1.f};
    const glm::vec4 hexAlpha{0.f, 0.f, 1.f, 128.f / 255.f};
    const std::vector<Case> cases = {
        {"plain", {{"plain", kWhite, false, 20}}},
        {"a <b>bold</b> word", {{"a ", kWhite, false, 20}, {"bold", kWhite, true, 20}, {" word", kWhite, false, 20}}},
        {"<color=#FF8800>x</color>y", {{"x", hex, false, 20}, {"y", kWhite, false, 20}}},
        {"<color=#0000FF80>half</color>", {{"half", hexAlpha, false, 20}}},
        {"<color=red><b>R</b></color>", {{"R", kRed, true, 20}}},
        {"<size=40>big</size>", {{"big", kWhite, false, 40}}},
        {"one<br>two\nthree", {{"one\ntwo\nthree", kWhite, false, 20}}},
        {"<color=\"red\">q</color>", {{"q", kRed, false, 20}}},
        // Unknown or malformed tags and stray closers are shown as typed.
        {"<i>x</i>", {{"<i>x</i>", kWhite, false, 20}}},
        {"a < b", {{"a < b", kWhite, false, 20}}},
        {"<color=#12>x", {{"<color=#12>x", kWhite, false, 20}}},
        {"x</b>", {{"x</b>", kWhite, false, 20}}},
        {"<size=abc>x", {{"<size=abc>x", kWhite, false, 20}}},
        // An unclosed tag runs to the end.
        {"<b>open", {{"open", kWhite, true, 20}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(RichText::Parse(c.input, kWhite, 20.f), c.expected);
    }
}

TEST(RichTextParse, StripKeepsOnlyTheShownText) {
    // Strip drops the tags but turns a line break tag into a newline.
    EXPECT_EQ(RichText::Strip("<b>Level</b> <color=#FFD700>5</color><br>go"), "Level 5\ngo");
    // A bad hex digit and an unknown name both give an empty optional.
    EXPECT_FALSE(RichText::ParseColor("#GG0000").has_value());
    EXPECT_FALSE(RichText::ParseColor("purpleish").has_value());
}
