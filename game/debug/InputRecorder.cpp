/*
 * Writes a play to a text file in three stages: Open puts down the header, the hook added by
 * Attach appends one line per frame, and Finish adds the end line and tells whether the writing
 * succeeded.
 */
#include "game/debug/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/app/App.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

bool InputRecorder::Open(const std::string& path, const RecordingFormat::Header& header, std::string& error) {
    file->out.open(path, std::ios::out | std::ios::trunc);
    if (!file->out) {
        error = "--record " + path + " cannot be written: " + std::strerror(errno);
        return false;
    }
    file->out << RecordingFormat::HeaderLine(header) << '\n';
    return true;
}

void InputRecorder::Attach(eng::App& app) {
    // Input hooks run in the order they were added: the App's own, which takes in the frame's
    // events, comes first.
    app.AddPhaseHook(eng::FramePhase::Input, [f = std::weak_ptr<File>(file)] {
        // The hook holds a weak pointer, so it does nothing once the file object is gone.
        if (const auto open = f.lock()) {
            const RecordingFormat::Frame frame{eng::Time::unscaledDeltaTime(), eng::Input::Capture()};
            // The counter is raised before use, so the first frame is number 1, as the reader
            // expects.
            open->out << RecordingFormat::FrameLine(++open->frames, frame) << '\n';
        }
    });
}

bool InputRecorder::Finish(const std::string& result, const std::string& state) {
    file->out << RecordingFormat::EndLine({file->frames, result, state}) << '\n';
    file->out.flush();
    // Stream errors stick, so a write that failed many frames ago still shows here. The flush
    // comes first to push out buffered text, and close is checked separately because it can fail
    // too.
    const bool ok = file->out.good();
    file->out.close();
    return ok && !file->out.fail();
}

}  // namespace game
