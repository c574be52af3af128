#pragma once
#include <fstream>
#include <memory>
#include <string>

#include "game/debug/RecordingFormat.h"

namespace eng {
class App;
}

namespace game {

// Writes a recorded play (RecordingFormat) of the run an App is playing: the header when it
// starts, then each frame's input as the input state holds it once the window's events and the
// autopilot's touches of the frame before have been taken in, so a replay can put exactly that
// state back. Attach before the first frame; Finish once the run is over.
class InputRecorder {
public:
    // Opens `path` for writing and puts the header line in it; false (with the reason in `error`)
    // when the file cannot be written.
    [[nodiscard]] bool Open(const std::string& path, const RecordingFormat::Header& header, std::string& error);
    // Records every frame `app` runs from now on; the recorder must outlive the App's frames.
    void Attach(eng::App& app);
    // Ends the file with the frame count, the run's result line and its end state; false when any line failed to
    // reach the file (a full disk), so a broken recording is never reported as kept.
    [[nodiscard]] bool Finish(const std::string& result, const std::string& state);

private:
    void RecordFrame();

    // Shared with the App's hook, which may outlive a moved-from recorder.
    struct File {
        std::ofstream out;
        int frames = 0;
    };
    std::shared_ptr<File> file = std::make_shared<File>();
};

}  // namespace game
