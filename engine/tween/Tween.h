#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType { Restart, Yoyo, Incremental };

// A running interpolation. Created through the Tweens factory, which drives it every frame in the
// App's tween phase; a tween placed in a Sequence is driven by that sequence instead. Settings are
// chained: Tweens::Scale(t, end, 0.3f)->SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(...).
//
// Timing: the delay runs first; the start value is read when the delay is over; with loops the
// tween repeats (Restart jumps back, Yoyo plays backwards every other loop, Incremental adds the
// change each loop); -1 loops is forever. A tween whose target object dies is killed silently.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease e);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled time, so it plays while the game is paused.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTarget(Object& target);
    Tween& SetId(const void* id);
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Stops the tween; with complete, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    void Complete();
    void Pause() { paused = true; }
    void Play() { paused = false; }

    [[nodiscard]] bool IsActive() const { return !killed; }
    [[nodiscard]] bool IsPlaying() const { return !killed && !paused && !completed; }
    [[nodiscard]] bool IsComplete() const { return completed; }
    [[nodiscard]] float Delay() const { return delay; }
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    [[nodiscard]] float Elapsed() const { return elapsed; }
    [[nodiscard]] bool IgnoresTimeScale() const { return unscaled; }
    [[nodiscard]] bool HasTarget(const void* key) const;
    [[nodiscard]] bool TargetIsGone() const { return targetSet && !target; }
    [[nodiscard]] bool InSequence() const { return inSequence; }

    // Advances by dt (the caller picks the clock). Returns false once the tween is finished.
    bool Advance(float dt);
    // Places the tween at `position` seconds after its delay (used by sequences).
    void Goto(float position);
    // Back to the state before it started (used by sequences that restart).
    void Rewind();

protected:
    explicit Tween(float duration, Ease defaultEase);
    virtual void Startup() {}
    // t is the eased progress of the current loop; loopIndex counts completed loops.
    virtual void Apply(float t, int loopIndex) = 0;
    [[nodiscard]] float LoopDuration() const { return duration; }
    [[nodiscard]] LoopType Loop() const { return loopType; }
    float duration;

private:
    friend class Sequence;
    void Finish();
    void StartIfNeeded();

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    Ref<Object> target;
    const void* id = nullptr;
    float delay = 0.f;
    float elapsed = 0.f;
    int loops = 1;
    int lastLoop = 0;
    Ease ease;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool targetSet = false;
    bool inSequence = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace eng
