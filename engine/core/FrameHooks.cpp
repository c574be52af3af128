/*
 * Stores callbacks per frame phase and for shutdown, and runs them on request.
 */
#include "engine/core/FrameHooks.h"

#include "engine/core/EngineServices.h"

namespace eng {

FrameHooks* FrameHooks::ForCurrentApp() {
    EngineServices* services = EngineServices::CurrentAppOrNull();
    return services ? &services->Get<FrameHooks>() : nullptr;
}

void FrameHooks::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    phaseHooks[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void FrameHooks::RunPhase(FramePhase phase) {
    for (auto& hook : phaseHooks[static_cast<size_t>(phase)]) hook();
}

// The list is moved out before running, so a hook added by a shutdown hook isn't run in this pass,
// and a repeat call finds none.
void FrameHooks::RunShutdown() {
    std::vector<std::function<void()>> hooks = std::move(shutdownHooks);
    shutdownHooks.clear();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
}

}  // namespace eng
