#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"

namespace eng {

int AnimatorLayer::Find(const std::string& state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, const std::string& file) {
    auto fail = [&](const std::string& path, const std::string& what) {
        Log::Error("{}: {}: {}", file, path, what);
        return nullptr;
    };
    if (!j.is_object() || !j.contains("layers") || !j["layers"].is_array()) return fail("/layers", "expected a list");
    auto c = std::make_shared<AnimatorController>();
    if (j.contains("parameters") && j["parameters"].is_object())
        for (auto it = j["parameters"].begin(); it != j["parameters"].end(); ++it)
            if (it.value().is_number()) c->parameters[it.key()] = it.value().get<float>();
    if (j.contains("clips") && j["clips"].is_object()) {
        for (auto it = j["clips"].begin(); it != j["clips"].end(); ++it) {
            if (it.value().is_object()) {
                auto clip = AnimationClip::FromJson(it.value(), file);
                if (!clip) continue;
                if (clip->name.empty()) clip->name = it.key();
                c->clips[it.key()] = clip;
            } else if (it.value().is_string()) {
                if (auto clip = AnimationClip::Load(it.value().get<std::string>())) c->clips[it.key()] = clip;
            }
        }
    }
    for (size_t li = 0; li < j["layers"].size(); ++li) {
        const auto& l = j["layers"][li];
        AnimatorLayer layer;
        layer.name = l.value("name", std::string());
        layer.weight = l.value("weight", 1.f);
        layer.defaultState = l.value("defaultState", std::string());
        if (!l.contains("states") || !l["states"].is_array())
            return fail("/layers/" + std::to_string(li) + "/states", "expected a list");
        for (const auto& s : l["states"]) {
            AnimatorState state;
            state.name = s.value("name", std::string());
            state.clip = s.value("clip", std::string());
            state.speed = s.value("speed", 1.f);
            state.speedParameter = s.value("speedParameter", std::string());
            if (s.contains("blend") && s["blend"].is_object()) {
                state.blendParameter = s["blend"].value("parameter", std::string());
                for (const auto& m : s["blend"].value("motions", nlohmann::json::array()))
                    state.blend.push_back({m.value("threshold", 0.f), m.value("clip", std::string())});
                std::sort(state.blend.begin(), state.blend.end(),
                          [](const BlendMotion& a, const BlendMotion& b) { return a.threshold < b.threshold; });
            }
            layer.states.push_back(std::move(state));
        }
        if (layer.defaultState.empty() && !layer.states.empty()) layer.defaultState = layer.states.front().name;
        c->layers.push_back(std::move(layer));
    }
    return c;
}

namespace {

// The current App's loaded controllers, by resource path.
struct ControllerCache {
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> byPath;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& resourcePath) {
    auto& cache = EngineServices::Current().Get<ControllerCache>().byPath;
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    const std::string relative = "Resources/" + resourcePath + ".json";
    const nlohmann::json* doc = Resources::LoadJson(relative);
    if (!doc) return nullptr;
    auto c = FromJson(*doc, (Resources::AssetsRoot() / relative).string());
    if (c) cache.emplace(resourcePath, c);
    return c;
}

}  // namespace eng
