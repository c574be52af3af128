/*
 * Turns controller JSON into an AnimatorController and caches the result for the current App. Load
 * answers from the cache or reads the document and passes it to FromJson, which runs one reader
 * per section; layers read their states, states their blend, blends their motions. The readers
 * share one report callback and return a success flag rather than throwing, so a load usually
 * carries on past a bad entry and can log several problems at once. One false flag is enough to
 * make FromJson return null.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/ContentFields.h"
#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"

namespace eng {

// Scans in authored order, so of two states with the same name the first wins. The result is an
// index into states, or -1 when no name matches; check it before indexing.
int AnimatorLayer::Find(const std::string& state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

namespace {

using Report = ContentFields::Report;

// The section is optional: without it the controller simply has no parameters and the load goes
// on.
bool ReadParameters(ContentFields& f, AnimatorController& c, const Report& report) {
    const nlohmann::json* params = f.Take("parameters");
    if (!params) return true;
    ContentFields each(*params, ContentFields::Join(f.path(), "parameters"), report);
    bool ok = each.isObject();
    if (!ok) return false;
    for (auto it = params->begin(); it != params->end(); ++it) {
        float value = 0.f;
        // The read stands left of && so that it runs even when an earlier parameter failed;
        // swapped, the first bad value would hide the later ones from the log. The same order is
        // kept in the readers below.
        ok = each.Read(it.key(), value) && ok;
        c.parameters[it.key()] = value;
    }
    return ok;
}

// A clip is named by its resource path, or written inline (its name defaulting to its key).
bool ReadClips(ContentFields& f, AnimatorController& c, const Report& report) {
    const nlohmann::json* clips = f.Take("clips");
    if (!clips) return true;
    if (!clips->is_object()) return f.Fail("clips", "expected an object of clips"), false;
    const std::string at = ContentFields::Join(f.path(), "clips");
    bool ok = true;
    for (auto it = clips->begin(); it != clips->end(); ++it) {
        const std::string where = ContentFields::Join(at, it.key());
        if (it.value().is_object()) {
            auto clip = AnimationClip::FromJson(it.value(), where, report);
            if (!clip) {
                ok = false;
                continue;
            }
            if (clip->name.empty()) clip->name = it.key();
            c.clips[it.key()] = clip;
        } else if (it.value().is_string()) {
            // Leaves ok alone, unlike the inline case above: a path that finds no clip costs the
            // controller that one entry, not the whole load.
            if (auto clip = AnimationClip::Load(it.value().get<std::string>()))
                c.clips[it.key()] = clip;
            else
                report(where, "missing clip '" + it.value().get<std::string>() + "'");
        } else {
            ok = (report(where, "expected a clip resource path or an inline clip"), false);
        }
    }
    return ok;
}

bool ReadMotion(const nlohmann::json& m, const std::string& at, BlendMotion& motion, const Report& report) {
    ContentFields f(m, at, report);
    bool ok = f.Read("threshold", motion.threshold);
    ok = f.Read("clip", motion.clip) && ok;
    return f.Finish() && ok;
}

bool ReadBlend(const nlohmann::json& b, const std::string& at, AnimatorState& state, const Report& report) {
    ContentFields f(b, at, report);
    bool ok = f.Read("parameter", state.blendParameter);
    if (const nlohmann::json* motions = f.Take("motions")) {
        if (!motions->is_array()) return f.Fail("motions", "expected a list"), false;
        for (size_t i = 0; i < motions->size(); ++i) {
            BlendMotion motion;
            ok = ReadMotion((*motions)[i], at + "/motions/" + std::to_string(i), motion, report) && ok;
            // Pushed even when its read failed; the false flag makes FromJson drop the whole
            // controller, so a half-read motion never reaches a caller.
            state.blend.push_back(motion);
        }
    }
    // Puts the motions in rising threshold order whatever order they were written in: 1, 0, 0.5
    // becomes 0, 0.5, 1. It comes after the loop, so the indices in error paths are the authored
    // ones. std::sort is not stable, so motions with equal thresholds may end up in either order.
    std::sort(state.blend.begin(), state.blend.end(),
              [](const BlendMotion& a, const BlendMotion& b) { return a.threshold < b.threshold; });
    // Finish is called first so that it runs even when a field has already failed.
    return f.Finish() && ok;
}

bool ReadState(const nlohmann::json& s, const std::string& at, AnimatorState& state, const Report& report) {
    ContentFields f(s, at, report);
    bool ok = f.Read("name", state.name);
    ok = f.Read("clip", state.clip) && ok;
    ok = f.Read("speed", state.speed) && ok;
    ok = f.Read("speedParameter", state.speedParameter) && ok;
    if (const nlohmann::json* blend = f.Take("blend")) ok = ReadBlend(*blend, at + "/blend", state, report) && ok;
    return f.Finish() && ok;
}

bool ReadLayer(const nlohmann::json& l, const std::string& at, AnimatorLayer& layer, const Report& report) {
    ContentFields f(l, at, report);
    bool ok = f.Read("name", layer.name);
    ok = f.Read("weight", layer.weight) && ok;
    ok = f.Read("defaultState", layer.defaultState) && ok;
    const nlohmann::json* states = f.Take("states");
    // The list is required, but it may be empty. Failing here returns at once, before the layer's
    // Finish.
    if (!states || !states->is_array()) return f.Fail("states", "expected a list"), false;
    for (size_t i = 0; i < states->size(); ++i) {
        AnimatorState state;
        ok = ReadState((*states)[i], at + "/states/" + std::to_string(i), state, report) && ok;
        layer.states.push_back(std::move(state));
    }
    // Runs after the loop because it needs the first state's name. A layer with no states keeps an
    // empty default.
    if (layer.defaultState.empty() && !layer.states.empty()) layer.defaultState = layer.states.front().name;
    return f.Finish() && ok;
}

bool ReadLayers(ContentFields& f, AnimatorController& c, const Report& report) {
    const nlohmann::json* layers = f.Take("layers");
    if (!layers || !layers->is_array()) return f.Fail("layers", "expected a list"), false;
    bool ok = true;
    for (size_t i = 0; i < layers->size(); ++i) {
        AnimatorLayer layer;
        // Each reader extends the path it is given, so a bad field in the second motion of the
        // third state of the first layer is reported under /layers/0/states/2/blend/motions/1.
        ok = ReadLayer((*layers)[i], "/layers/" + std::to_string(i), layer, report) && ok;
        c.layers.push_back(std::move(layer));
    }
    return ok;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, const std::string& file) {
    const Report report = ContentFields::LogTo(file);
    ContentFields f(j, "", report);
    if (!f.isObject()) return nullptr;
    auto c = std::make_shared<AnimatorController>();
    bool ok = f.TakeFormat();
    ok = ReadParameters(f, *c, report) && ok;
    ok = ReadClips(f, *c, report) && ok;
    ok = ReadLayers(f, *c, report) && ok;
    if (!f.Finish() || !ok) return nullptr;
    return c;
}

// The output is not input for FromJson: blendParameter sits beside blend instead of inside it, and
// motions become pairs. Clips and layers start as an empty object and an empty list, so they
// appear even when the controller has none.
nlohmann::json AnimatorController::Dump() const {
    nlohmann::json out{{"parameters", parameters}, {"clips", nlohmann::json::object()}, {"layers", nlohmann::json::array()}};
    for (const auto& [name, clip] : clips) out["clips"][name] = clip ? clip->Dump() : nlohmann::json();
    for (const auto& l : layers) {
        nlohmann::json states = nlohmann::json::array();
        for (const auto& s : l.states) {
            nlohmann::json blend = nlohmann::json::array();
            // Gives a two-element array such as [0.5, "Walk"], not an object.
            for (const auto& m : s.blend) blend.push_back({m.threshold, m.clip});
            states.push_back({{"name", s.name}, {"clip", s.clip}, {"blendParameter", s.blendParameter},
                              {"blend", blend}, {"speed", s.speed}, {"speedParameter", s.speedParameter}});
        }
        out["layers"].push_back({{"name", l.name}, {"weight", l.weight}, {"defaultState", l.defaultState}, {"states", states}});
    }
    return out;
}

namespace {

// The current App's loaded controllers, by resource path.
struct ControllerCache {
    // Shares ownership, so a controller stays in memory while this slot lives, even after its
    // users let go.
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> byPath;
};

}  // namespace

// A path "Anims/Human" is read from "Resources/Anims/Human.json", while the cache key stays the
// short path.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& resourcePath) {
    auto& cache = EngineServices::Current().Get<ControllerCache>().byPath;
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    const std::string relative = "Resources/" + resourcePath + ".json";
    const nlohmann::json* doc = Resources::LoadJson(relative);
    if (!doc) return nullptr;
    auto c = FromJson(*doc, (Resources::AssetsRoot() / relative).string());
    // Only successes are stored, so a controller that failed is looked up and parsed again on the
    // next call.
    if (c) cache.emplace(resourcePath, c);
    return c;
}

}  // namespace eng
