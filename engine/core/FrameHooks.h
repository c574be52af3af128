#pragma once
#include <functional>
#include <vector>

namespace eng {

// The points of a frame where engine systems above the core (input, physics, tweens, animation,
// rendering) plug in.
enum class FramePhase { Input, PhysicsStep, Tweens, Animation, Render, EndOfFrame };

// The hooks an App runs at each frame phase and when it shuts down. It lives in the App's services,
// so a library below the App (physics steps its world here) can plug into the frame without
// knowing the App. Hooks of one phase run in the order they were added; shutdown hooks newest first.
class FrameHooks {
public:
    // The hooks of the current App; none when no App is current.
    [[nodiscard]] static FrameHooks* ForCurrentApp();

    void AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void AddShutdownHook(std::function<void()> hook) { shutdownHooks.push_back(std::move(hook)); }

    void RunPhase(FramePhase phase);
    // Runs the shutdown hooks newest first, once.
    void RunShutdown();

private:
    static constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::EndOfFrame) + 1;

    std::vector<std::function<void()>> phaseHooks[kPhaseCount];
    std::vector<std::function<void()>> shutdownHooks;
};

}  // namespace eng
