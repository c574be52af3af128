#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"

namespace game {

// A hidden host for routines that must outlive the object that started them (a jump that keeps
// going after its caller is destroyed). The runner lives on its own object, "===COROUTINE RUNNER===",
// which survives scene loads; it is made on first use.
class CoroutineRunner : public eng::Component {
public:
    static constexpr const char* kObjectName = "===COROUTINE RUNNER===";

    // The cached runner, else one already in the world, else a new one on a fresh persistent object.
    [[nodiscard]] static CoroutineRunner& Instance();
    // Starts `routine` on the runner and returns its handle.
    static eng::RoutineHandle Run(eng::Routine routine);

private:
    static inline eng::Ref<CoroutineRunner> instance{};
};

}  // namespace game
