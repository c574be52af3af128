// Recorded plays read back exactly what was written, and every kind of damaged or foreign
// recording is refused at the line that is wrong before anything is played.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/debug/RecordedPlay.h"
#include "game/debug/RecordingFormat.h"

namespace {

using game::RecordedPlay;
using game::RecordingFormat;

// The refusal messages expected further down quote these values word for word: build 9.9.9, seed
// 7, level 2 and mode level. Matching() repeats the build and the save. A change here has to be
// carried to both places.
RecordingFormat::Header SomeHeader() {
    return {.build = "9.9.9", .seed = 7, .level = 2, .mode = "level", .width = 720, .height = 1280,
            .clock = 1735689600, .save = "00ff", .autopilot = true};
}

// A frame with something in every field, in values that do not survive a careless float print.
RecordingFormat::Frame BusyFrame() {
    RecordingFormat::Frame f;
    // With six decimals this would read back as 0.017123, and the 1e-7 in the first touch as 0, so
    // the exact comparison of frames would fail.
    f.delta = 0.0171234567f;
    f.input.held = {eng::KeyCode::W, eng::KeyCode::Space};
    f.input.down = {eng::KeyCode::Space};
    f.input.up = {eng::KeyCode::BackQuote};
    // The three button lists all differ (0 and 2 held, 2 down, 1 up), so a writer or reader that
    // swaps two of them is caught.
    f.input.mouseHeld = {true, false, true};
    f.input.mouseDown = {false, false, true};
    f.input.mouseUp = {false, true, false};
    // 719.99994 is the float just below 720. A print with six significant digits would round it up
    // to 720.
    f.input.mousePosition = {0.1f, 719.99994f};
    f.input.scroll = -1.5f;
    f.input.touches = {{0, {0.1f, 2.f / 3.f}, {1e-7f, -3.f}, eng::TouchPhase::Moved},
                       {4, {5.f, 6.f}, {0.f, 0.f}, eng::TouchPhase::Canceled}};
    f.input.pads = {{.id = -1, .stick = {0.333333f, -1.f}, .buttons = {true, false, false, true, true}}};
    return f;
}

TEST(RecordingFormat, LinesReadBackAsWritten) {
    EXPECT_EQ(RecordingFormat::ParseHeader(RecordingFormat::HeaderLine(SomeHeader())), SomeHeader());
    // The empty frame and the full one are the two extremes: a line with nothing to report and a
    // line with every kind of input. The 12 is given to both sides because ParseFrame refuses a
    // line whose number is not the one it is told to expect.
    for (const RecordingFormat::Frame& frame : {RecordingFormat::Frame{}, BusyFrame()})
        EXPECT_EQ(RecordingFormat::ParseFrame(RecordingFormat::FrameLine(12, frame), 12), frame);
    const RecordingFormat::End end{3, "result: level=2 outcome=lost", "player=(1.000, 2.000) enemy=(0.000, 0.000)"};
    // A reader has to tell the end line from a frame line before parsing it, so both answers are
    // checked.
    EXPECT_TRUE(RecordingFormat::IsEnd(RecordingFormat::EndLine(end)));
    EXPECT_FALSE(RecordingFormat::IsEnd(RecordingFormat::FrameLine(1, {})));
    EXPECT_EQ(RecordingFormat::ParseEnd(RecordingFormat::EndLine(end)), end);
}

TEST(RecordingFormat, BadFrameLinesAreRefusedWithTheReason) {
    struct Case {
        std::string line;
        std::string says;
    };
    // Frame 3 is expected throughout, so the lines carry 3 unless the number itself is the fault.
    // Otherwise a wrong number could be reported in place of the fault meant.
    const Case cases[] = {
        {R"({"frame":3,"touches":[{"id":1,"at":[1,2],"delta":[0,0],"phase":"mov)", "not a complete JSON value"},
        {R"({"frame":4})", "frame 4 where frame 3 belongs"},
        {R"({"frame":3,"wind":1})", "unknown field 'wind'"},
        {R"({"keys":["W"]})", "missing field 'frame'"},
        {R"({"frame":3,"keys":["Hyper"]})", "unknown key 'Hyper'"},
        {R"({"frame":3,"buttons":[3]})", "mouse buttons are 0, 1 or 2"},
        {R"({"frame":3,"mouse":[1]})", "'mouse' must be a list of two numbers"},
        {R"({"frame":3,"dt":-0.1})", "'dt' must not be negative"},
        {R"({"frame":3,"touches":[{"id":1,"at":[1,2],"delta":[0,0],"phase":"hover"}]})", "unknown touch phase"},
        {R"({"frame":3,"touches":[{"id":1,"at":[1,2],"phase":"began"}]})", "missing field 'delta'"},
        {R"({"frame":3,"pads":[{"id":1,"stick":[0,0],"buttons":["b"]}]})", "unknown pad button 'b'"},
        {R"([3])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        try {
            (void)RecordingFormat::ParseFrame(c.line, 3);
            // Reached only when ParseFrame returns normally, which means a bad line was accepted.
            // An exception of another type is not caught here and fails the test as well.
            ADD_FAILURE() << "accepted " << c.line;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.line << ": " << e.what();
        }
    }
}

class RecordedPlayRead : public ::testing::Test {
protected:
    // A header and two frames, then the end line.
    static std::vector<std::string> GoodLines() {
        // Frames are numbered from 1, and the end line's 2 must equal the number of frames before
        // it.
        return {RecordingFormat::HeaderLine(SomeHeader()), RecordingFormat::FrameLine(1, {}),
                RecordingFormat::FrameLine(2, BusyFrame()), RecordingFormat::EndLine({2, "result: won", "here"})};
    }
    // Level, seed and mode stay unset. A recording of level 2 with seed 7 is still accepted
    // against this, so an unset field is not compared.
    static RecordedPlay::Expect Matching() { return {.build = "9.9.9", .save = "00ff"}; }
    static std::optional<RecordedPlay> Read(const std::vector<std::string>& lines, const RecordedPlay::Expect& expect,
                                            std::string& error) {
        // An empty list gives an empty text, which is how the "empty" case is made. A shortened
        // line still gets its newline, so what is wrong with it is the JSON alone.
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        std::istringstream in(text);
        return RecordedPlay::Read(in, expect, error);
    }
};

TEST_F(RecordedPlayRead, AGoodRecordingHandsOutItsFramesThenNone) {
    std::string error;
    std::optional<RecordedPlay> play = Read(GoodLines(), Matching(), error);
    ASSERT_TRUE(play) << error;
    EXPECT_EQ(play->header(), SomeHeader());
    EXPECT_EQ(play->end().result, "result: won");
    eng::InputFrame frame;
    EXPECT_TRUE(play->NextFrame(frame));
    // One frame has been taken, yet this is the delta of the second, so NextDelta looks ahead to
    // the frame that the following NextFrame will hand out.
    EXPECT_EQ(play->NextDelta(), BusyFrame().delta);
    EXPECT_TRUE(play->NextFrame(frame));
    EXPECT_EQ(frame, BusyFrame().input);
    EXPECT_FALSE(play->NextFrame(frame));
}

TEST_F(RecordedPlayRead, DamagedOrForeignRecordingsNameTheirLine) {
    struct Case {
        std::string name;
        std::vector<std::string> lines;
        RecordedPlay::Expect expect;
        std::string says;
    };
    const std::vector<std::string> good = GoodLines();
    // Each copy departs from Matching() in one field, so the refusal can have just one cause.
    RecordedPlay::Expect level3 = Matching(), seed8 = Matching(), arena = Matching();
    level3.level = 3;
    seed8.seed = 8;
    arena.mode = "arena";
    RecordedPlay::Expect otherBuild = Matching(), otherSave = Matching();
    otherBuild.build = "1.0.0";
    otherSave.save = "abcd";
    std::string otherFormat = good[0];
    // The 13 characters are exactly the text searched for. If HeaderLine ever wrote it
    // differently, find would return npos and replace would throw.
    otherFormat.replace(otherFormat.find("\"recording\":1"), 13, "\"recording\":2");
    std::string extraField = good[0];
    // Inserting before the last character puts the field inside the object's closing brace, so the
    // line stays valid JSON and is refused for the field.
    extraField.insert(extraField.size() - 1, ",\"cheats\":true");
    const Case cases[] = {
        {"empty", {}, Matching(), "line 1: the file is empty"},
        {"no header", {good[1], good[3]}, Matching(), "line 1: not a recorded play"},
        {"other format", {otherFormat, good[1], good[2], good[3]}, Matching(), "line 1: a recording of format 2"},
        {"unknown header field", {extraField, good[1], good[2], good[3]}, Matching(), "line 1: unknown field 'cheats'"},
        {"other build", good, otherBuild, "line 1: recorded by build 9.9.9, this is build 1.0.0"},
        {"other level", good, level3, "line 1: a recording of level 2, not level 3"},
        {"other seed", good, seed8, "line 1: recorded with seed 7, not seed 8"},
        {"other mode", good, arena, "line 1: a recording of mode level, not arena"},
        {"other save", good, otherSave, "line 1: recorded from other saved progress"},
        {"cut mid-line", {good[0], good[1], good[2].substr(0, 30)}, Matching(), "line 3: not a complete JSON value"},
        {"no end line", {good[0], good[1], good[2]}, Matching(), "line 4: the recording stops before its end line"},
        {"frame dropped", {good[0], good[2], good[3]}, Matching(), "line 2: frame 2 where frame 1 belongs"},
        {"end miscounts", {good[0], good[1], good[3]}, Matching(), "line 3: the end line counts 2 frames"},
        {"after the end", {good[0], good[1], good[2], good[3], good[1]}, Matching(), "line 5: a line after the end"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Read(c.lines, c.expect, error)) << c.name;
        // rfind from position 0 can match only at the start, so the message must begin with the
        // line number, not just contain it.
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << c.name << ": " << error;
    }
}

}  // namespace
