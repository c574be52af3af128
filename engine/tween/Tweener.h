#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>

#include "engine/tween/Tween.h"

namespace eng {

template <typename T>
inline T TweenLerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
inline int TweenLerp<int>(const int& a, const int& b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + static_cast<double>(b - a) * t));
}
template <>
inline long long TweenLerp<long long>(const long long& a, const long long& b, float t) {
    return std::llround(static_cast<double>(a) + static_cast<double>(b - a) * t);
}
template <>
inline glm::quat TweenLerp<glm::quat>(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, t);
}

// Moves a value from what the getter reads at start to `end` through the setter.
template <typename T>
class Tweener : public Tween {
public:
    Tweener(std::function<T()> get, std::function<void(T)> set, T endValue, float seconds)
        : Tween(seconds, Ease::OutQuad), getter(std::move(get)), setter(std::move(set)), end(endValue) {}

    // Reads the start value now instead of when the delay is over.
    Tweener& From(T startValue) {
        start = startValue;
        hasStart = true;
        return *this;
    }
    [[nodiscard]] const T& StartValue() const { return start; }
    [[nodiscard]] const T& EndValue() const { return end; }

protected:
    void Startup() override {
        if (!hasStart) start = getter();
        hasStart = true;
    }
    void Apply(float t, int loopIndex) override {
        if constexpr (std::is_same_v<T, glm::quat>) {
            setter(TweenLerp(start, end, t));
        } else {
            const T base = loopIndex > 0 ? start + (end - start) * static_cast<decltype(end - start)>(loopIndex) : start;
            const T target = loopIndex > 0 ? end + (end - start) * static_cast<decltype(end - start)>(loopIndex) : end;
            setter(TweenLerp(base, target, t));
        }
    }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end;
    bool hasStart = false;
};

// Calls `apply` with the eased progress: for tweens whose value is not a plain interpolation
// (punches, shakes, counters with their own formatting).
class ProgressTween : public Tween {
public:
    ProgressTween(std::function<void(float)> applyFn, float seconds, Ease defaultEase = Ease::OutQuad)
        : Tween(seconds, defaultEase), apply(std::move(applyFn)) {}

protected:
    void Apply(float t, int) override { apply(t); }

private:
    std::function<void(float)> apply;
};

}  // namespace eng
