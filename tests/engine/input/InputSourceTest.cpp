// A replayed input frame answers every query as the frame it was captured from did, and while a
// source feeds the state nothing else (devices, simulated touches) gets in.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"

namespace {

using eng::Input;
using eng::InputFrame;
using eng::KeyCode;
using Action = eng::Input::TouchAction;

// Hands out the frames it was given, in order.
class Frames : public eng::InputSource {
public:
    explicit Frames(std::vector<InputFrame> list) : frames(std::move(list)) {}
    bool NextFrame(InputFrame& frame) override {
        if (next >= frames.size()) return false;
        frame = frames[next++];
        return true;
    }

private:
    std::vector<InputFrame> frames;
    size_t next = 0;
};

// What game code can ask of the input state, gathered for comparison.
struct Answers {
    bool w, wDown, a, space, spaceUp, mouse0, mouse1Down;
    glm::vec2 mouse, pad;
    float scroll;
    std::vector<eng::Touch> touches;
    bool padA;
    bool operator==(const Answers&) const = default;
};

Answers Ask() {
    return {Input::GetKey(KeyCode::W), Input::GetKeyDown(KeyCode::W), Input::GetKey(KeyCode::A),
            Input::GetKey(KeyCode::Space), Input::GetKeyUp(KeyCode::Space), Input::GetMouseButton(0),
            Input::GetMouseButtonDown(1), Input::mousePosition(), Input::GamepadDirection(), Input::mouseScrollDelta(),
            {Input::touches().begin(), Input::touches().end()}, Input::GetPadButton(Input::PadButton::A)};
}

class InputSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        eng::Screen::SetSize(100, 200);
    }
    void TearDown() override {
        Input::Reset();
        eng::Screen::SetSize(720, 1280);
    }
    // Two frames of busy input: keys going down and up, buttons, a moving finger, a pad.
    static std::vector<InputFrame> CaptureBusyFrames(std::vector<Answers>& answers) {
        Input::SimulateKey(KeyCode::W, true);
        Input::SimulateKey(KeyCode::Space, true);
        Input::SimulateMouseButton(1, true, {10.f, 20.f});
        Input::SimulateTouch(3, Action::Down, {50.f, 60.f});
        Input::SimulatePadConnected(0, true);
        Input::SimulatePadAxis(0, Input::PadAxis::LeftX, 0.8f);
        Input::SimulatePadButton(0, Input::PadButton::A, true);
        Input::BeginFrame();
        std::vector<InputFrame> frames{Input::Capture()};
        answers.push_back(Ask());
        Input::SimulateKey(KeyCode::Space, false);
        Input::SimulateTouch(3, Action::Move, {55.f, 70.f});
        Input::SimulateMouseButton(0, true, {30.f, 40.f});
        Input::BeginFrame();
        frames.push_back(Input::Capture());
        answers.push_back(Ask());
        return frames;
    }
};

TEST_F(InputSourceTest, ReplayedFramesAnswerAsTheCapturedOnesAndKeepOutOtherInput) {
    std::vector<Answers> live;
    const std::vector<InputFrame> captured = CaptureBusyFrames(live);
    ASSERT_TRUE(live[0].w && live[0].wDown && live[0].space && live[1].spaceUp && live[1].mouse0);
    ASSERT_NE(live[0].pad, glm::vec2(0.f));
    ASSERT_EQ(live[1].touches.size(), 2u);  // the finger and the left button
    Input::Reset();

    Frames source(captured);
    Input::SetSource(&source);
    for (size_t i = 0; i < captured.size(); ++i) {
        // Whatever a device or the autopilot does meanwhile is not the recording's.
        Input::SimulateKey(KeyCode::A, true);
        Input::SimulateTouch(9, Action::Down, {1.f, 1.f});
        Input::BeginFrame();
        EXPECT_EQ(Input::Capture(), captured[i]) << "frame " << i;
        EXPECT_EQ(Ask(), live[i]) << "frame " << i;
    }
    Input::SetSource(nullptr);
}

TEST_F(InputSourceTest, ASourceRunDryReadsAsNothingPressedAndNullGivesTheDevicesBack) {
    std::vector<Answers> live;
    Frames source(CaptureBusyFrames(live));
    Input::Reset();
    Input::SetSource(&source);
    Input::BeginFrame();
    Input::BeginFrame();
    Input::SimulateKey(KeyCode::A, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::Capture(), InputFrame{});
    EXPECT_EQ(Input::touchCount(), 0);

    Input::SetSource(nullptr);
    Input::SimulateKey(KeyCode::A, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
}

}  // namespace
