#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace eng {

// Makes tweens and drives every tween not inside a sequence once per frame (the App's tween
// phase): scaled tweens on Time::deltaTime, SetUpdate(true) tweens on the unscaled delta.
class Tweens {
public:
    template <typename T>
    static std::shared_ptr<Tweener<T>> To(std::function<T()> get, std::function<void(T)> set, T end, float seconds) {
        auto t = std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, seconds);
        Add(t);
        return t;
    }
    // From a fixed start value to an end value, whatever the current one is.
    static std::shared_ptr<Tweener<float>> Value(float from, float to, float seconds, std::function<void(float)> set);
    static std::shared_ptr<ProgressTween> Progress(float seconds, std::function<void(float)> apply);

    static std::shared_ptr<Tweener<glm::vec3>> Move(Transform& t, const glm::vec3& end, float seconds);
    static std::shared_ptr<Tweener<glm::vec3>> MoveLocal(Transform& t, const glm::vec3& end, float seconds);
    static std::shared_ptr<Tweener<glm::vec3>> Scale(Transform& t, const glm::vec3& end, float seconds);
    static std::shared_ptr<Tweener<glm::vec3>> Scale(Transform& t, float end, float seconds);
    static std::shared_ptr<Tweener<glm::quat>> Rotate(Transform& t, const glm::vec3& endEuler, float seconds);
    static std::shared_ptr<Tweener<glm::quat>> LocalRotate(Transform& t, const glm::vec3& endEuler, float seconds);
    // Shakes the scale by `punch` around its start and settles back: `vibrato` swings, each swing
    // into the opposite side scaled by `elasticity` (0 none, 1 as far as the punch).
    static std::shared_ptr<ProgressTween> PunchScale(Transform& t, const glm::vec3& punch, float seconds,
                                                     int vibrato = 10, float elasticity = 1.f);
    // Counts whole numbers from `from` to `to`, handing each step formatted with thousands separators.
    static std::shared_ptr<Tweener<long long>> Counter(long long from, long long to, float seconds,
                                                       std::function<void(const std::string&)> set);

    static std::shared_ptr<Sequence> MakeSequence();

    // Kills every free tween whose target or id is `key`; returns how many.
    static int Kill(const void* key, bool complete = false);
    static void KillAll(bool complete = false);
    [[nodiscard]] static bool IsTweening(const void* key);
    [[nodiscard]] static size_t ActiveCount();

    static void Update();
    static void Reset();

    [[nodiscard]] static std::string FormatThousands(long long value);

private:
    static void Add(const TweenPtr& t);
};

}  // namespace eng
