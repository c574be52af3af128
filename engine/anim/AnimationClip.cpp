#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

bool ParseProperty(const std::string& name, AnimatedProperty& out) {
    static const std::pair<const char*, AnimatedProperty> table[] = {
        {"localPosition", AnimatedProperty::LocalPosition}, {"localRotation", AnimatedProperty::LocalEuler},
        {"localScale", AnimatedProperty::LocalScale},       {"active", AnimatedProperty::Active},
        {"alpha", AnimatedProperty::Alpha},                 {"anchoredPosition", AnimatedProperty::AnchoredPosition},
    };
    for (const auto& [n, p] : table)
        if (name == n) return out = p, true;
    return false;
}

bool ParseValue(const nlohmann::json& v, glm::vec3& out) {
    if (v.is_number()) return out = glm::vec3(v.get<float>(), 0.f, 0.f), true;
    if (v.is_boolean()) return out = glm::vec3(v.get<bool>() ? 1.f : 0.f, 0.f, 0.f), true;
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[static_cast<int>(i)] = v[i].get<float>();
    }
    if (v.size() == 2) out.z = 0.f;
    return true;
}

}  // namespace

glm::vec3 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec3(0.f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (property == AnimatedProperty::Active) return a.value;
    const float span = b.time - a.time;
    const float f = span > 0.f ? (time - a.time) / span : 1.f;
    return a.value + (b.value - a.value) * f;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& file) {
    auto fail = [&](const std::string& path, const std::string& what) {
        Log::Error("{}: {}: {}", file, path, what);
        return nullptr;
    };
    if (!j.is_object()) return fail("/", "a clip must be an object");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = j.value("name", std::string());
    if (j.contains("length") && !j["length"].is_number()) return fail("/length", "expected a number");
    clip->length = std::max(0.f, j.value("length", 1.f));
    clip->loop = j.value("loop", false);
    if (!j.contains("tracks")) return clip;
    if (!j["tracks"].is_array()) return fail("/tracks", "expected a list");
    for (size_t i = 0; i < j["tracks"].size(); ++i) {
        const auto& t = j["tracks"][i];
        const std::string at = "/tracks/" + std::to_string(i);
        AnimationTrack track;
        track.path = t.value("path", std::string());
        if (!ParseProperty(t.value("property", std::string()), track.property))
            return fail(at + "/property", "unknown property");
        if (!t.contains("keys") || !t["keys"].is_array()) return fail(at + "/keys", "expected a list of [time, value]");
        for (size_t k = 0; k < t["keys"].size(); ++k) {
            const auto& key = t["keys"][k];
            Keyframe frame;
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !ParseValue(key[1], frame.value))
                return fail(at + "/keys/" + std::to_string(k), "expected [time, value]");
            frame.time = key[0].get<float>();
            if (!track.keys.empty() && frame.time < track.keys.back().time)
                return fail(at + "/keys/" + std::to_string(k), "keys must be in time order");
            track.keys.push_back(frame);
        }
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

namespace {

// The current App's loaded clips, by resource path.
struct ClipCache {
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> byPath;
};

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& resourcePath) {
    auto& cache = EngineServices::Current().Get<ClipCache>().byPath;
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    const std::string relative = "Resources/" + resourcePath + ".json";
    const nlohmann::json* doc = Resources::LoadJson(relative);
    if (!doc) return nullptr;
    auto clip = FromJson(*doc, (Resources::AssetsRoot() / relative).string());
    if (clip && clip->name.empty()) clip->name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
    if (clip) cache.emplace(resourcePath, clip);
    return clip;
}

}  // namespace eng
