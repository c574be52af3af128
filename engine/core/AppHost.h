#pragma once
#include <functional>

#include "engine/core/ComponentRegistry.h"

namespace eng {

// The points of a frame where engine systems above the core (input, physics, tweens, animation,
// rendering) plug in.
enum class FramePhase { Input, PhysicsStep, Tweens, Animation, Render, EndOfFrame };

// What the engine libraries below the app layer may ask of the App that runs them: a place in its
// frame, a part in its shutdown and its component types. The App is the one implementation; a
// library under it holds an AppHost, never an App, so it builds without seeing the layer above.
// The host that was made last and is still alive is the current one.
class AppHost {
public:
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    [[nodiscard]] static AppHost* CurrentOrNull();

    virtual void AddPhaseHook(FramePhase phase, std::function<void()> hook) = 0;
    // Called when the host shuts down, newest first (systems release what they hold).
    virtual void AddShutdownHook(std::function<void()> hook) = 0;

    [[nodiscard]] ComponentRegistry& components() { return registry; }
    [[nodiscard]] const ComponentRegistry& components() const { return registry; }

protected:
    AppHost();
    virtual ~AppHost();

private:
    ComponentRegistry registry;
};

}  // namespace eng
