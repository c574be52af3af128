#pragma once
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

// A timeline of tweens, intervals and callbacks, played as one tween. Append places after
// everything so far, Join alongside the last appended step, Insert at a given time. Tweens placed
// here stop being driven on their own.
class Sequence : public Tween {
public:
    Sequence() : Tween(0.f, Ease::Linear) {}

    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atTime, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

protected:
    void Apply(float t, int loopIndex) override;

private:
    struct Step {
        float start;
        TweenPtr tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Place(float start, const TweenPtr& tween);
    [[nodiscard]] static float Span(const Tween& t) { return t.Delay() + t.Duration(true); }

    std::vector<Step> steps;
    float lastStart = 0.f;
    float lastPosition = -1.f;
    int lastLoopIndex = 0;
};

}  // namespace eng
