/*
 * Reads a recording line by line, checks it, and then serves its frames as input. Load opens the
 * file and calls Read, which runs ReadLines on a fresh object and turns a BadLine into an error
 * text, so a caller gets either a complete play or none. In playback, NextDelta looks at the
 * upcoming frame and NextFrame hands it out and moves on, so the delta has to be asked for first.
 */
#include "game/debug/RecordedPlay.h"

#include <fstream>
#include <stdexcept>

namespace game {
namespace {

// A line that is wrong, with its number (1 is the header).
struct BadLine : std::invalid_argument {
    // The number travels apart from the reason, so Read can put the two together as "line N:
    // reason".
    BadLine(int number, const std::string& why) : std::invalid_argument(why), line(number) {}
    int line;
};

}  // namespace

std::optional<RecordedPlay> RecordedPlay::Load(const std::string& path, const Expect& expect, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "--replay " + path + " cannot be read";
        return std::nullopt;
    }
    std::optional<RecordedPlay> play = Read(in, expect, error);
    // Read has already filled in the line and the reason; only the file is put in front.
    if (!play) error = "--replay " + path + " " + error;
    return play;
}

std::optional<RecordedPlay> RecordedPlay::Read(std::istream& in, const Expect& expect, std::string& error) {
    RecordedPlay play;
    try {
        play.ReadLines(in, expect);
    } catch (const BadLine& bad) {
        error = "line " + std::to_string(bad.line) + ": " + bad.what();
        return std::nullopt;
    }
    return play;
}

void RecordedPlay::ReadLines(std::istream& in, const Expect& expect) {
    std::string line;
    int number = 1;
    if (!std::getline(in, line)) throw BadLine(1, "the file is empty");
    try {
        head = RecordingFormat::ParseHeader(line);
    } catch (const std::exception& e) {
        // Parsing errors know nothing of line numbers, so they are caught here and thrown again
        // with one. Catching std::exception covers the JSON library's own errors as well.
        throw BadLine(1, e.what());
    }
    // Checked before any frame is parsed, so a recording that does not fit is reported as such and
    // not by some later line.
    if (const std::string why = Mismatch(head, expect); !why.empty()) throw BadLine(1, why);
    bool ended = false;
    while (std::getline(in, line)) {
        ++number;
        // A line cut short by a crash has no newline after it; getline cannot tell, the parser can.
        if (ended) throw BadLine(number, "a line after the end line");
        try {
            // IsEnd parses the line itself and throws on broken JSON, which is why it belongs
            // inside the try.
            if (RecordingFormat::IsEnd(line)) {
                tail = RecordingFormat::ParseEnd(line);
                ended = true;
            } else {
                frames.push_back(RecordingFormat::ParseFrame(line, number - 1));
            }
        } catch (const std::exception& e) {
            throw BadLine(number, e.what());
        }
    }
    if (!ended) throw BadLine(number + 1, "the recording stops before its end line (truncated)");
    // Here number is still the end line's, as nothing may follow it.
    if (tail.frames != frameCount())
        throw BadLine(number, "the end line counts " + std::to_string(tail.frames) + " frames, the file holds " +
                                  std::to_string(frameCount()));
}

std::string RecordedPlay::Mismatch(const RecordingFormat::Header& h, const Expect& expect) {
    if (h.build != expect.build) return "recorded by build " + h.build + ", this is build " + expect.build;
    // Level, seed and mode are compared only when the run asked for them; build and save folder
    // must match in any case.
    if (expect.level && h.level != *expect.level)
        return "a recording of level " + std::to_string(h.level) + ", not level " + std::to_string(*expect.level);
    if (expect.seed && h.seed != *expect.seed)
        return "recorded with seed " + std::to_string(h.seed) + ", not seed " + std::to_string(*expect.seed);
    if (expect.mode && h.mode != *expect.mode) return "a recording of mode " + h.mode + ", not " + *expect.mode;
    if (h.save != expect.save)
        return "recorded from other saved progress than the replay's save folder (replay without --data-dir, or "
               "with a copy of the folder it was recorded from)";
    return {};
}

float RecordedPlay::NextDelta() const {
    return next < frames.size() ? frames[next].delta : RecordingFormat::kFixedDelta;
}

bool RecordedPlay::NextFrame(eng::InputFrame& frame) {
    // Once the frames are used up, the caller's frame is left untouched.
    if (next >= frames.size()) return false;
    frame = frames[next++].input;
    return true;
}

}  // namespace game
