#pragma once
#include <cstdint>

namespace eng {

namespace detail {
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.f;
    float maximumDeltaTime = 0.3333333f;
    int frameCount = 0;
    bool inFixedStep = false;
};
}  // namespace detail

// Frame clocks. Scaled time stops when timeScale is 0 (and with it fixed steps and scaled waits);
// unscaled time always runs. Only the App (and tests through it) advances them.
class Time {
public:
    [[nodiscard]] static float time() { return static_cast<float>(state.time); }
    [[nodiscard]] static double timeAsDouble() { return state.time; }
    [[nodiscard]] static float deltaTime() { return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime; }
    [[nodiscard]] static float unscaledTime() { return static_cast<float>(state.unscaledTime); }
    [[nodiscard]] static double unscaledTimeAsDouble() { return state.unscaledTime; }
    [[nodiscard]] static float unscaledDeltaTime() { return state.unscaledDeltaTime; }
    [[nodiscard]] static float fixedDeltaTime() { return state.fixedDeltaTime; }
    [[nodiscard]] static float fixedTime() { return static_cast<float>(state.fixedTime); }
    [[nodiscard]] static float timeScale() { return state.timeScale; }
    [[nodiscard]] static int frameCount() { return state.frameCount; }
    [[nodiscard]] static float realtimeSinceStartup() { return static_cast<float>(state.unscaledTime); }
    [[nodiscard]] static float maximumDeltaTime() { return state.maximumDeltaTime; }

    static void SetTimeScale(float scale) { state.timeScale = scale < 0.f ? 0.f : scale; }
    static void SetFixedDeltaTime(float step) { state.fixedDeltaTime = step; }

    // Driven by the App once per frame.
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inStep) { state.inFixedStep = inStep; }
    static void AdvanceFixedTime() { state.fixedTime += state.fixedDeltaTime; }
    static void Reset();

private:
    using State = detail::TimeState;
    static inline State state{};
};

}  // namespace eng
