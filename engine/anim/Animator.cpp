/*
 * Plays the layered state machines of AnimatorControllers and writes the result to transforms and
 * UI components. UpdateAll evaluates the enabled animators; Evaluate advances each layer's times,
 * samples its states into a weighted pose, and applies that pose before going on to the next
 * layer. Play and CrossFadeInFixedTime only change a layer's run, so their effect shows at the
 * next Evaluate. The runs are indexed like the controller's layers and must be built by
 * ResetLayers before either is called.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// With length 2, a looping time of 5 gives 1 and -0.5 (reached by negative speed) gives 1.5;
// without looping they clamp to 2 and 0. The first test also keeps a zero length away from fmod.
float WrapTime(float t, float length, bool loop) {
    if (length <= 0.f) return 0.f;
    if (!loop) return std::clamp(t, 0.f, length);
    const float w = std::fmod(t, length);
    return w < 0.f ? w + length : w;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller.controller = std::move(c);
    // The old set was made from the previous controller's clips; dropping it lets ResetLayers
    // build one for the new controller.
    overrides.reset();
    ResetLayers();
}

void Animator::Awake() { ResetLayers(); }

// Puts each layer back at the start of its default state and forgets fades in progress.
void Animator::ResetLayers() {
    runs.clear();
    const AnimatorController* c = Controller();
    if (!c) return;
    if (!overrides) overrides = std::make_shared<AnimatorOverrideController>(c->clips);
    // Only missing parameters take the controller's default, so values set earlier through
    // SetFloat survive a reset.
    for (const auto& [name, value] : c->parameters)
        if (!parameters.count(name)) parameters[name] = value;
    for (const AnimatorLayer& layer : c->layers) {
        LayerRun run;
        run.state = layer.Find(layer.defaultState);
        runs.push_back(run);
    }
}

// An animator can die without being disabled first (its world torn down), so it also leaves the
// list of live animators here.
Animator::~Animator() { LiveList<Animator>::Remove(this); }

void Animator::OnEnable() { LiveList<Animator>::Add(this); }

void Animator::OnDisable() { LiveList<Animator>::Remove(this); }

namespace {

// The current App's reusable list for walking animators, kept so a frame allocates nothing.
struct WalkScratch {
    std::vector<Ref<Animator>> snapshot;
};

}  // namespace

void Animator::UpdateAll() {
    // An animated track may switch another animator's object off mid-walk: walk handles, skip
    // the ones that left.
    std::vector<Ref<Animator>>& snapshot = EngineServices::Current().Get<WalkScratch>().snapshot;
    // An animator enabled during the walk is not in this copy and is first evaluated by the next
    // walk.
    snapshot.assign(LiveList<Animator>::All().begin(), LiveList<Animator>::All().end());
    for (const Ref<Animator>& ref : snapshot)
        if (Animator* a = ref.Get(); a && a->liveListIndex >= 0)
            a->Evaluate(a->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

float Animator::GetFloat(const std::string& name) const {
    auto it = parameters.find(name);
    return it == parameters.end() ? 0.f : it->second;
}

// An override wins; a placeholder without one falls back to the controller's own clip. Null means
// the state animates nothing.
ClipPtr Animator::Clip(const std::string& placeholder) const {
    if (placeholder.empty()) return nullptr;
    if (overrides)
        if (ClipPtr c = overrides->Get(placeholder)) return c;
    const AnimatorController* c = Controller();
    if (!c) return nullptr;
    auto it = c->clips.find(placeholder);
    return it == c->clips.end() ? nullptr : it->second;
}

// With a negative layer the first layer that has the state wins. With a given layer the state must
// be in that one, and there is no search elsewhere.
int Animator::LayerOf(const std::string& state, int layer) const {
    const AnimatorController* c = Controller();
    if (!c) return -1;
    if (layer >= 0) return layer < static_cast<int>(c->layers.size()) && c->layers[layer].Find(state) >= 0 ? layer : -1;
    for (size_t i = 0; i < c->layers.size(); ++i)
        if (c->layers[i].Find(state) >= 0) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, const std::string& state) const { return LayerOf(state, layer) >= 0; }

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    const int l = LayerOf(state, layer);
    if (l < 0) {
        Log::Warning("Animator on '{}': no state '{}'", name(), state);
        return;
    }
    LayerRun& run = runs[static_cast<size_t>(l)];
    run.state = Controller()->layers[static_cast<size_t>(l)].Find(state);
    const AnimatorLayer& al = Controller()->layers[static_cast<size_t>(l)];
    // Blend states count time in cycles, others in seconds. Starting at 0.5 therefore stores 0.5
    // for a blend but 1 for a 2 second clip.
    run.time = IsBlend(al, run.state) ? normalizedTime : normalizedTime * StateLength(al, run.state);
    run.EndFade();
    run.fade = 0.f;
}

// Fades over `duration` seconds from what the layer shows to the start of the named state. A
// source that is a plain state keeps playing while it fades out.
void Animator::CrossFadeInFixedTime(const std::string& state, float duration, int layer) {
    const int l = LayerOf(state, layer);
    if (l < 0) {
        Log::Warning("Animator on '{}': no state '{}'", name(), state);
        return;
    }
    LayerRun& run = runs[static_cast<size_t>(l)];
    if (duration <= 0.f) return Play(state, l, 0.f);
    // Restarting a half-done fade from its source state would snap that state back to full
    // weight; fade instead from what the layer shows now.
    if (run.Fading()) {
        // Must come before run.state changes, because it samples the layer with the state, times
        // and fade weight still in place.
        HoldShownPose(static_cast<size_t>(l));
    } else {
        // If the layer had no state, previous stays -1, the layer does not count as fading, and
        // the new state shows at full weight at once.
        run.previous = run.state;
        run.previousTime = run.time;
    }
    run.state = Controller()->layers[static_cast<size_t>(l)].Find(state);
    run.time = 0.f;
    run.fade = duration;
    run.fadeElapsed = 0.f;
}

// A speedParameter that was never set reads as 0 and so freezes the state.
float Animator::StateSpeed(const AnimatorState& s) const {
    return s.speed * (s.speedParameter.empty() ? 1.f : GetFloat(s.speedParameter)) * speed;
}

// Finds the two motions around the parameter and the share f of the second. Needs a non-empty
// blend with ascending thresholds. With thresholds 0, 2 and 6, a parameter of 3 gives a = 1, b =
// 2, f = 0.25; -1 gives the first motion alone and 9 the last alone.
void Animator::BlendWeights(const AnimatorState& s, size_t& a, size_t& b, float& f) const {
    const float p = GetFloat(s.blendParameter);
    size_t hi = 0;
    while (hi < s.blend.size() && s.blend[hi].threshold < p) ++hi;
    a = hi == 0 ? 0 : std::min(hi, s.blend.size()) - 1;
    b = std::min(hi, s.blend.size() - 1);
    const float span = s.blend[b].threshold - s.blend[a].threshold;
    f = (a == b || span <= 0.f) ? 0.f : std::clamp((p - s.blend[a].threshold) / span, 0.f, 1.f);
}

float Animator::StateLength(const AnimatorLayer& layer, int state) const {
    if (state < 0) return 0.f;
    const AnimatorState& s = layer.states[static_cast<size_t>(state)];
    if (s.blend.empty()) {
        ClipPtr c = Clip(s.clip);
        return c ? c->length : 0.f;
    }
    // A blend's cycle lasts as long as its motions' cycles weighted by how much each shows.
    size_t a = 0, b = 0;
    float f = 0.f;
    BlendWeights(s, a, b, f);
    ClipPtr ca = Clip(s.blend[a].clip);
    ClipPtr cb = Clip(s.blend[b].clip);
    // Lengths 1 and 2 with f = 0.25 make a cycle of 1.25 seconds. A missing clip counts as length
    // 0.
    return (ca ? ca->length : 0.f) * (1.f - f) + (cb ? cb->length : 0.f) * f;
}

bool Animator::IsBlend(const AnimatorLayer& layer, int state) {
    return state >= 0 && !layer.states[static_cast<size_t>(state)].blend.empty();
}

// Time is left unwrapped here, since sampling wraps it. For a blend the step is turned into
// cycles: 0.25 s of a 1.25 s cycle adds 0.2. A blend of zero length stands still.
float Animator::Advance(const AnimatorLayer& layer, int state, float time, float dt) const {
    if (state < 0) return time;
    const float step = dt * StateSpeed(layer.states[static_cast<size_t>(state)]);
    if (!IsBlend(layer, state)) return time + step;
    // Blend states keep their time in cycles, so changing the blend never jumps the phase.
    const float length = StateLength(layer, state);
    return length > 0.f ? time + step / length : time;
}

float Animator::GetStateLength(const std::string& state, int layer) const {
    const int l = LayerOf(state, layer);
    if (l < 0) return 0.f;
    const AnimatorLayer& al = Controller()->layers[static_cast<size_t>(l)];
    return StateLength(al, al.Find(state));
}

// During a fade this describes the state being faded to. normalizedTime keeps growing past 1, so a
// 2 second clip after 5 seconds reads 2.5. A bad layer or one without a state gives an empty name
// and zeros.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorController* c = Controller();
    if (!c || layer < 0 || layer >= static_cast<int>(runs.size())) return info;
    const LayerRun& run = runs[static_cast<size_t>(layer)];
    if (run.state < 0) return info;
    const AnimatorLayer& al = c->layers[static_cast<size_t>(layer)];
    info.name = al.states[static_cast<size_t>(run.state)].name;
    info.length = StateLength(al, run.state);
    info.normalizedTime = IsBlend(al, run.state) ? run.time : info.length > 0.f ? run.time / info.length : 0.f;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(runs.size()) && runs[static_cast<size_t>(layer)].Fading();
}

// A fade of 0.4 s that is 0.1 s old gives 0.25; the source has the remaining 0.75.
float Animator::CurrentStateWeight(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(runs.size())) return 0.f;
    const LayerRun& run = runs[static_cast<size_t>(layer)];
    if (!run.Fading() || run.fade <= 0.f) return 1.f;
    return std::clamp(run.fadeElapsed / run.fade, 0.f, 1.f);
}

// Caches the child found for each path. An entry whose transform is gone, or was never found, is
// searched for again, so a child added later is picked up.
Transform* Animator::Bind(const std::string& path) {
    if (path.empty()) return &transform();
    auto it = bindings.find(path);
    if (it != bindings.end())
        if (Transform* t = it->second.Get()) return t;
    Transform* t = transform().Find(path);
    bindings[path] = Ref<Transform>(t);
    return t;
}

void Animator::SampleClip(const AnimationClip& clip, float time, float weight, Pose& pose) {
    const float t = WrapTime(time, clip.length, clip.loop);
    for (const AnimationTrack& track : clip.tracks) {
        Transform* target = Bind(track.path);
        if (!target) continue;
        // Values are summed already multiplied by their weight, and the weights beside them.
        // Whoever reads the pose must divide by the weight to get the average back.
        Sum& s = pose[Key{target, track.property}];
        s.value += track.Sample(t) * weight;
        s.weight += weight;
    }
}

void Animator::SampleState(const AnimatorLayer& layer, int state, float time, float weight, Pose& pose) {
    if (state < 0 || weight <= 0.f) return;
    const AnimatorState& s = layer.states[static_cast<size_t>(state)];
    if (s.blend.empty()) {
        if (ClipPtr c = Clip(s.clip)) SampleClip(*c, time, weight, pose);
        return;
    }
    // 1D blend: the two motions around the parameter, sampled at the same fraction of their cycles
    // (the state's time is in cycles).
    size_t a = 0, b = 0;
    float f = 0.f;
    BlendWeights(s, a, b, f);
    // Subtracting the floor works for negative times too: 2.75 and -0.25 both give 0.75. Because
    // it wraps here, a blend repeats even if its clips do not loop.
    const float fraction = time - std::floor(time);
    for (auto [index, w] : {std::pair{a, 1.f - f}, std::pair{b, f}}) {
        if (w <= 0.f) continue;
        // Scaling by each clip's own length keeps motions in step: at fraction 0.5, clips of 1 and
        // 2 seconds are sampled at 0.5 and 1.
        if (ClipPtr c = Clip(s.blend[index].clip)) SampleClip(*c, fraction * c->length, weight * w, pose);
    }
}

// Moves the target from its present value towards `value` by `weight`. Layers are applied from the
// bottom up, so the present value already holds what the lower layers wrote.
void Animator::ApplyValue(const Key& key, const glm::vec3& value, float weight) {
    Transform& t = *key.target;
    auto mix = [weight](glm::vec3 from, glm::vec3 to) { return from + (to - from) * weight; };
    switch (key.property) {
        case AnimatedProperty::LocalPosition: t.SetLocalPosition(mix(t.localPosition(), value)); break;
        case AnimatedProperty::LocalScale: t.SetLocalScale(mix(t.localScale(), value)); break;
        case AnimatedProperty::LocalEuler: {
            const glm::quat to = Transform::Euler(value);
            t.SetLocalRotation(glm::slerp(t.localRotation(), to, weight));
            break;
        }
        case AnimatedProperty::Active:
            // On/off cannot be mixed, so a track with less than half the weight leaves the object
            // alone. The animator's own object is exempt: switched off, it would leave the live
            // list and no track could bring it back.
            if (&t != &transform() && weight >= 0.5f) t.gameObject().SetActive(value.x >= 0.5f);
            break;
        case AnimatedProperty::Alpha: {
            auto* group = t.gameObject().GetComponent<CanvasGroup>();
            // The group is created on demand, so an alpha track works on an object that has none.
            if (!group) group = &t.gameObject().AddComponent<CanvasGroup>();
            group->alpha = group->alpha + (value.x - group->alpha) * weight;
            break;
        }
        case AnimatedProperty::AnchoredPosition:
            if (auto* rt = t.gameObject().GetComponent<RectTransform>()) {
                const glm::vec2 v(value);
                rt->anchoredPosition = rt->anchoredPosition + (v - rt->anchoredPosition) * weight;
            }
            break;
    }
}

// Adds the frozen source pose like a clip would. Targets destroyed since the pose was taken are
// skipped.
void Animator::SampleHeld(const std::vector<HeldValue>& held, float weight, Pose& pose) {
    if (weight <= 0.f) return;
    for (const HeldValue& h : held) {
        Transform* target = h.target.Get();
        if (!target) continue;
        Sum& s = pose[Key{target, h.property}];
        s.value += h.value * (h.weight * weight);
        s.weight += h.weight * weight;
    }
}

// What the layer shows at its current times and fade weight, before it is laid over the others.
void Animator::SampleLayer(size_t l, Pose& pose) {
    const AnimatorLayer& layer = Controller()->layers[l];
    const LayerRun& run = runs[l];
    // With f = 0.25, a new value of 20 and an old one of 10, the sum is 12.5 at weight 1. If only
    // the new state animates the property, it is 20 at weight 0.25, and the lower layers show
    // through for the rest. Without a fade f is 1 and the source adds nothing.
    const float f = CurrentStateWeight(static_cast<int>(l));
    SampleState(layer, run.state, run.time, f, pose);
    if (run.previous >= 0) SampleState(layer, run.previous, run.previousTime, 1.f - f, pose);
    SampleHeld(run.held, 1.f - f, pose);
}

void Animator::HoldShownPose(size_t l) {
    scratch.clear();
    SampleLayer(l, scratch);
    LayerRun& run = runs[l];
    // Has to follow the sampling, which still reads the old source, and precede the loop, because
    // it empties the list being filled.
    run.EndFade();
    for (const auto& [key, sum] : scratch)
        if (sum.weight > 0.f)
            run.held.push_back({Ref<Transform>(key.target), key.property, sum.value / sum.weight, std::min(1.f, sum.weight)});
}

// Runs the layers in order, finishing one before sampling the next. A dt of 0 moves no time but
// still applies the pose.
void Animator::Evaluate(float dt) {
    const AnimatorController* c = Controller();
    if (!c) return;
    // Catches a controller put straight into the public field with a different number of layers,
    // which would leave the runs mismatched.
    if (runs.size() != c->layers.size()) ResetLayers();
    for (size_t l = 0; l < c->layers.size(); ++l) {
        const AnimatorLayer& layer = c->layers[l];
        LayerRun& run = runs[l];
        run.time = Advance(layer, run.state, run.time, dt);
        if (run.Fading()) {
            run.previousTime = Advance(layer, run.previous, run.previousTime, dt);
            run.fadeElapsed += dt;
            // Ending the fade before sampling means the frame that reaches the full duration
            // already shows the new state alone.
            if (run.fadeElapsed >= run.fade) run.EndFade();
        }
        scratch.clear();
        SampleLayer(l, scratch);
        // The bottom layer has nothing beneath it to show through, so its own weight setting is
        // ignored.
        const float layerWeight = l == 0 ? 1.f : layer.weight;
        for (const auto& [key, sum] : scratch) {
            if (sum.weight <= 0.f) continue;
            // The division gives the average value, and the weight says how much the layer covers.
            // It is capped at 1 because two tracks on the same property can add up to 2.
            ApplyValue(key, sum.value / sum.weight, std::min(1.f, sum.weight) * layerWeight);
        }
    }
}

}  // namespace eng
