#include "engine/render/FrameFences.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {

// A frame that takes longer than this is stuck (a lost device, a hung driver): give up on it
// rather than freeze the game, and say so once.
constexpr GLuint64 kStuckNanoseconds = 5'000'000'000ull;

bool Finished(GLsync fence, GLuint64 timeout) {
    const GLenum status = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, timeout);
    return status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED || status == GL_WAIT_FAILED;
}

}  // namespace

FrameFences::FrameFences(int limit) : maxInFlight(std::max(1, limit)) {}

FrameFences::~FrameFences() {
    for (GLsync fence : pending) glDeleteSync(fence);
}

void FrameFences::EndFrame() {
    if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) pending.push_back(fence);
    DropFinished();
    while (inFlight() > maxInFlight) WaitOldest();
}

void FrameFences::DropFinished() {
    while (!pending.empty() && Finished(pending.front(), 0)) {
        glDeleteSync(pending.front());
        pending.pop_front();
    }
}

void FrameFences::WaitOldest() {
    ++waited;
    if (!Finished(pending.front(), kStuckNanoseconds) && !warnedStuck) {
        warnedStuck = true;
        Log::Warning("A frame has not finished drawing in {} s; not waiting for it any longer",
                     kStuckNanoseconds / 1'000'000'000ull);
    }
    glDeleteSync(pending.front());
    pending.pop_front();
}

}  // namespace eng
