/*
 * Builds tweens for transforms and plain values and drives them from one list held by the current
 * App's services. The factories append to that list; Update advances a copy of it with the scaled
 * or unscaled frame time, then drops killed tweens and those a sequence has taken over. Kill and
 * KillAll also walk copies, because callbacks may add tweens during the loop. Transform tweens
 * hold a Ref and check it at each use.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineServices.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

// The current App's running tweens.
struct ActiveTweens {
    std::vector<TweenPtr> list;
};

std::vector<TweenPtr>& Active() { return EngineServices::Current().Get<ActiveTweens>().list; }

}  // namespace

void Tweens::Add(const TweenPtr& t) { Active().push_back(t); }

// From stores the start value and marks it as set, so the getter passed to To is not called at
// startup.
std::shared_ptr<Tweener<float>> Tweens::Value(float from, float to, float seconds, std::function<void(float)> set) {
    auto t = To<float>([from] { return from; }, std::move(set), to, seconds);
    t->From(from);
    return t;
}

std::shared_ptr<ProgressTween> Tweens::Progress(float seconds, std::function<void(float)> apply) {
    auto t = std::make_shared<ProgressTween>(std::move(apply), seconds);
    Add(t);
    return t;
}

// The getter runs when the tween starts, not here, so a delayed move begins from wherever the
// transform is by then.
std::shared_ptr<Tweener<glm::vec3>> Tweens::Move(Transform& tr, const glm::vec3& end, float seconds) {
    Ref<Transform> r(tr);
    auto t = To<glm::vec3>([r] { return r ? r->position() : glm::vec3(0.f); },
                           [r](glm::vec3 v) {
                               if (r) r->SetPosition(v);
                           },
                           end, seconds);
    t->SetTarget(tr);
    return t;
}

std::shared_ptr<Tweener<glm::vec3>> Tweens::MoveLocal(Transform& tr, const glm::vec3& end, float seconds) {
    Ref<Transform> r(tr);
    auto t = To<glm::vec3>([r] { return r ? r->localPosition() : glm::vec3(0.f); },
                           [r](glm::vec3 v) {
                               if (r) r->SetLocalPosition(v);
                           },
                           end, seconds);
    t->SetTarget(tr);
    return t;
}

std::shared_ptr<Tweener<glm::vec3>> Tweens::Scale(Transform& tr, const glm::vec3& end, float seconds) {
    Ref<Transform> r(tr);
    auto t = To<glm::vec3>([r] { return r ? r->localScale() : glm::vec3(1.f); },
                           [r](glm::vec3 v) {
                               if (r) r->SetLocalScale(v);
                           },
                           end, seconds);
    t->SetTarget(tr);
    return t;
}

std::shared_ptr<Tweener<glm::vec3>> Tweens::Scale(Transform& tr, float end, float seconds) {
    return Scale(tr, glm::vec3(end), seconds);
}

// Interpolates with slerp, which takes the shorter arc: an end three quarters of a turn away is
// reached by a quarter turn the other way, and a full turn gives no motion.
std::shared_ptr<Tweener<glm::quat>> Tweens::Rotate(Transform& tr, const glm::vec3& endEuler, float seconds) {
    Ref<Transform> r(tr);
    auto t = To<glm::quat>([r] { return r ? r->rotation() : glm::quat(1, 0, 0, 0); },
                           [r](glm::quat q) {
                               if (r) r->SetRotation(q);
                           },
                           Transform::Euler(endEuler), seconds);
    t->SetTarget(tr);
    return t;
}

std::shared_ptr<Tweener<glm::quat>> Tweens::LocalRotate(Transform& tr, const glm::vec3& endEuler, float seconds) {
    Ref<Transform> r(tr);
    auto t = To<glm::quat>([r] { return r ? r->localRotation() : glm::quat(1, 0, 0, 0); },
                           [r](glm::quat q) {
                               if (r) r->SetLocalRotation(q);
                           },
                           Transform::Euler(endEuler), seconds);
    t->SetTarget(tr);
    return t;
}

std::shared_ptr<ProgressTween> Tweens::PunchScale(Transform& tr, const glm::vec3& punch, float seconds, int vibrato,
                                                  float elasticity) {
    Ref<Transform> r(tr);
    // Shared by the two lambdas: OnStart replaces the scale read here, so the punch swings around
    // the scale at start rather than at creation.
    auto start = std::make_shared<glm::vec3>(tr.localScale());
    const float swings = static_cast<float>(std::max(1, vibrato));
    const float elastic = std::clamp(elasticity, 0.f, 1.f);
    auto t = std::make_shared<ProgressTween>(
        [r, start, punch, swings, elastic](float p) {
            if (!r) return;
            float wave = std::sin(p * swings * 3.14159265f);
            if (wave < 0.f) wave *= elastic;
            // The factor 1 - p shrinks the swings and lands the scale back on its start at p = 1.
            // With 10 swings, p = 0.05 gives sin(pi/2) = 1 and an offset of 0.95 times punch; p =
            // 0.15 gives -1, so -0.85 times punch at elasticity 1.
            r->SetLocalScale(*start + punch * wave * (1.f - p));
        },
        seconds, Ease::Linear);
    t->OnStart([r, start] {
        if (r) *start = r->localScale();
    });
    t->SetTarget(tr);
    Add(t);
    return t;
}

std::shared_ptr<Tweener<long long>> Tweens::Counter(long long from, long long to, float seconds,
                                                    std::function<void(const std::string&)> set) {
    auto t = To<long long>([from] { return from; }, [set = std::move(set)](long long v) { set(FormatThousands(v)); },
                           to, seconds);
    t->From(from);
    return t;
}

std::shared_ptr<Sequence> Tweens::MakeSequence() {
    auto s = std::make_shared<Sequence>();
    Add(s);
    return s;
}

int Tweens::Kill(const void* key, bool complete) {
    int killed = 0;
    const auto snapshot = Active();
    for (const auto& t : snapshot) {
        // Tweens in a sequence are left to it, and one already killed by an earlier callback in
        // this loop is not counted.
        if (t->IsActive() && !t->InSequence() && t->HasTarget(key)) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void Tweens::KillAll(bool complete) {
    const auto snapshot = Active();
    for (const auto& t : snapshot)
        if (!t->InSequence()) t->Kill(complete);
    Active().clear();
}

bool Tweens::IsTweening(const void* key) {
    return std::any_of(Active().begin(), Active().end(),
                       [key](const TweenPtr& t) { return t->IsPlaying() && t->HasTarget(key); });
}

size_t Tweens::ActiveCount() {
    return static_cast<size_t>(std::count_if(Active().begin(), Active().end(), [](const TweenPtr& t) {
        return t->IsActive() && !t->InSequence();
    }));
}

void Tweens::Update() {
    // Tweens made by callbacks during this pass start next frame.
    const auto snapshot = Active();
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (const auto& t : snapshot) {
        if (t->InSequence() || !t->IsActive()) continue;
        t->Advance(t->IgnoresTimeScale() ? unscaled : scaled);
    }
    auto& list = Active();
    // Removal works on the live list, so tweens added during the pass stay. One that has completed
    // but is not killed stays too.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const TweenPtr& t) { return !t->IsActive() || t->InSequence(); }),
               list.end());
}

// Unlike KillAll, this calls no Kill, so a tween still held elsewhere is not marked killed.
void Tweens::Reset() { Active().clear(); }

std::string Tweens::FormatThousands(long long value) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic is defined even for the smallest long long, whose positive
    // counterpart does not fit the signed type.
    unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<size_t>(i)];
        const int remaining = n - 1 - i;
        // A comma follows a digit when a multiple of three digits remain: 1234567 has 6 left after
        // the 1 and 3 after the 4, giving 1,234,567.
        if (remaining > 0 && remaining % 3 == 0) out += ',';
    }
    return negative ? "-" + out : out;
}

}  // namespace eng
