#pragma once
#include "engine/input/InputFrame.h"

namespace eng {

// Feeds the input state instead of the devices: while one is set (Input::SetSource), every
// BeginFrame drops the frame's real and simulated events and takes the source's next frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    // The next frame's input; false when the source has no more, which reads as nothing pressed.
    virtual bool NextFrame(InputFrame& frame) = 0;
};

}  // namespace eng
