#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "game/debug/RecordingFormat.h"

namespace game {

// A recorded play read back for a replay. Load reads and checks the whole file before anything is
// played, so a truncated, hand-edited or foreign recording is refused up front with the number of
// the line that is wrong, never half played. As an InputSource it hands out the recorded frames
// in order (set it with eng::Input::SetSource), then nothing.
class RecordedPlay : public eng::InputSource {
public:
    // What the run asked for besides the file: a recording of another build, level, seed or mode
    // than these is refused.
    struct Expect {
        std::string build;
        std::optional<int> level;
        std::optional<uint32_t> seed;
        std::optional<std::string> mode;
        std::string save;  // digest of the save folder the replay starts from
    };

    // The play in `path`, or nothing with "FILE line N: reason" in `error`.
    [[nodiscard]] static std::optional<RecordedPlay> Load(const std::string& path, const Expect& expect,
                                                          std::string& error);
    // The same for text already read (tests): the lines of a file.
    [[nodiscard]] static std::optional<RecordedPlay> Read(std::istream& in, const Expect& expect, std::string& error);

    [[nodiscard]] const RecordingFormat::Header& header() const { return head; }
    [[nodiscard]] const RecordingFormat::End& end() const { return tail; }
    [[nodiscard]] int frameCount() const { return static_cast<int>(frames.size()); }

    // The length of the frame the next NextFrame hands out (the fixed step's once all are out).
    [[nodiscard]] float NextDelta() const;
    bool NextFrame(eng::InputFrame& frame) override;

private:
    // Why the header does not fit what the run asked for, or empty.
    [[nodiscard]] static std::string Mismatch(const RecordingFormat::Header& header, const Expect& expect);
    void ReadLines(std::istream& in, const Expect& expect);

    RecordingFormat::Header head;
    RecordingFormat::End tail;
    std::vector<RecordingFormat::Frame> frames;
    size_t next = 0;
};

}  // namespace game
