#pragma once
#include <cstdint>

#include "engine/core/EngineServices.h"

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
// unscaled time always runs. Only the App (and tests through it) advances them. The clocks belong
// to the current App (EngineServices).
class Time {
public:
    [[nodiscard]] static float time() { return static_cast<float>(S().time); }
    [[nodiscard]] static double timeAsDouble() { return S().time; }
    [[nodiscard]] static float deltaTime() {
        const State& s = S();
        return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
    }
    [[nodiscard]] static float unscaledTime() { return static_cast<float>(S().unscaledTime); }
    [[nodiscard]] static double unscaledTimeAsDouble() { return S().unscaledTime; }
    [[nodiscard]] static float unscaledDeltaTime() { return S().unscaledDeltaTime; }
    [[nodiscard]] static float fixedDeltaTime() { return S().fixedDeltaTime; }
    [[nodiscard]] static float fixedTime() { return static_cast<float>(S().fixedTime); }
    [[nodiscard]] static float timeScale() { return S().timeScale; }
    [[nodiscard]] static int frameCount() { return S().frameCount; }
    [[nodiscard]] static float realtimeSinceStartup() { return static_cast<float>(S().unscaledTime); }
    [[nodiscard]] static float maximumDeltaTime() { return S().maximumDeltaTime; }

    static void SetTimeScale(float scale) { S().timeScale = scale < 0.f ? 0.f : scale; }
    static void SetFixedDeltaTime(float step) { S().fixedDeltaTime = step; }

    // Driven by the App once per frame.
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inStep) { S().inFixedStep = inStep; }
    static void AdvanceFixedTime() { S().fixedTime += S().fixedDeltaTime; }
    static void Reset();

private:
    using State = detail::TimeState;
    [[nodiscard]] static State& S() { return EngineServices::Current().Get<State>(); }
};

}  // namespace eng
