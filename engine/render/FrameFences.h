#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <deque>

namespace eng {

// Keeps the CPU at most a few frames ahead of the GPU. Without it a run the display does not pace
// (offscreen screenshots, benchmarks, a driver that accepts a swap interval and never waits)
// queues frames in the driver without bound, and every queued frame keeps its commands and
// uploads alive: gigabytes within a minute. The window fences each frame right after its swap;
// once more frames than the limit are unfinished, it waits for the oldest. Fences are GL 3.2 and
// GLES 3.0, so the phone build keeps the same limit. Lives inside the GL context that made it.
class FrameFences {
public:
    static constexpr int kDefaultLimit = 2;

    explicit FrameFences(int limit = kDefaultLimit);
    ~FrameFences();
    FrameFences(const FrameFences&) = delete;
    FrameFences& operator=(const FrameFences&) = delete;

    // Fences the frame just submitted, then waits until at most `limit` frames are unfinished.
    void EndFrame();

    [[nodiscard]] int limit() const { return maxInFlight; }
    // Frames fenced and not yet seen finished (at most the limit once EndFrame returns).
    [[nodiscard]] int inFlight() const { return static_cast<int>(pending.size()); }
    // How many times EndFrame had to wait for the GPU.
    [[nodiscard]] uint64_t waits() const { return waited; }

private:
    void DropFinished();
    void WaitOldest();

    std::deque<GLsync> pending;
    int maxInFlight;
    uint64_t waited = 0;
    bool warnedStuck = false;
};

}  // namespace eng
