#pragma once
#include <epoxy/gl.h>

#include <array>
#include <optional>

namespace eng {

// Times stretches of GPU work with elapsed-time queries, read a few frames later so the CPU never
// waits for them. Desktop GL only (GLES 3.0 has no timer queries): elsewhere it measures nothing.
// Needs a current GL context for its whole life.
class GpuFrameTimer {
public:
    explicit GpuFrameTimer(bool available);
    ~GpuFrameTimer();
    GpuFrameTimer(const GpuFrameTimer&) = delete;
    GpuFrameTimer& operator=(const GpuFrameTimer&) = delete;

    void Begin();
    void End();
    // The oldest finished stretch's milliseconds, once per stretch; none while none is ready.
    [[nodiscard]] std::optional<double> Take();

private:
    static constexpr size_t kInFlight = 4;
    std::array<GLuint, kInFlight> queries{};
    std::array<bool, kInFlight> pending{};
    size_t next = 0;
    size_t oldest = 0;
    bool running = false;
    bool on;
};

}  // namespace eng
