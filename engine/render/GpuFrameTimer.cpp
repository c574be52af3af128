/*
 * Runs elapsed-time queries through a ring of four slots: Begin and End fill the slot at `next`,
 * Take empties the one at `oldest`, so results come back in the order they were measured.
 * `pending` marks slots whose result is still unread.
 */
#include "engine/render/GpuFrameTimer.h"

namespace eng {

GpuFrameTimer::GpuFrameTimer(bool available) : on(available) {
    if (on) glGenQueries(static_cast<GLsizei>(kInFlight), queries.data());
}

GpuFrameTimer::~GpuFrameTimer() {
    if (on) glDeleteQueries(static_cast<GLsizei>(kInFlight), queries.data());
}

void GpuFrameTimer::Begin() {
    // Every query busy: skip this stretch rather than wait for one.
    if (!on || running || pending[next]) return;
    glBeginQuery(GL_TIME_ELAPSED, queries[next]);
    running = true;
}

void GpuFrameTimer::End() {
    if (!running) return;
    glEndQuery(GL_TIME_ELAPSED);
    pending[next] = true;
    next = (next + 1) % kInFlight;
    running = false;
}

std::optional<double> GpuFrameTimer::Take() {
    if (!on || !pending[oldest]) return std::nullopt;
    GLuint ready = 0;
    // Availability is asked first because reading GL_QUERY_RESULT too early blocks until the GPU
    // has finished.
    glGetQueryObjectuiv(queries[oldest], GL_QUERY_RESULT_AVAILABLE, &ready);
    if (!ready) return std::nullopt;
    GLuint64 nanoseconds = 0;
    glGetQueryObjectui64v(queries[oldest], GL_QUERY_RESULT, &nanoseconds);
    pending[oldest] = false;
    oldest = (oldest + 1) % kInFlight;
    return static_cast<double>(nanoseconds) * 1e-6;
}

}  // namespace eng
