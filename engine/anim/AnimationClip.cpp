/*
 * Turns clip JSON into keyframed tracks, samples those tracks, and caches loaded clips by resource
 * path. Load finds the document and passes it to FromJson, which works down through tracks and
 * keys to single values. Problems go to a report callback, and a failure at any level makes
 * FromJson return null, so a caller never gets a half-read clip. The cache belongs to the current
 * EngineServices, so Load needs one to be current.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/ContentFields.h"
#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Widens each accepted form to a vec3: 0.5 becomes (0.5, 0, 0), true becomes (1, 0, 0) and [3, 4]
// becomes (3, 4, 0). A non-number inside a list can leave `out` partly written, so it is only
// meaningful when this returns true.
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

bool ReadKeys(const nlohmann::json& keys, const std::string& at, AnimationTrack& track,
              const ContentFields::Report& report) {
    if (!keys.is_array()) return report(at, "expected a list of [time, value]"), false;
    for (size_t k = 0; k < keys.size(); ++k) {
        const auto& key = keys[k];
        Keyframe frame;
        const std::string where = at + "/" + std::to_string(k);
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !ParseValue(key[1], frame.value))
            return report(where, "expected [time, value]"), false;
        frame.time = key[0].get<float>();
        // Sample's binary search relies on this order. Equal times are allowed and make a jump:
        // with keys at 0, 1, 1 and 2, time 1 takes the second of the twin keys.
        if (!track.keys.empty() && frame.time < track.keys.back().time)
            return report(where, "keys must be in time order"), false;
        track.keys.push_back(frame);
    }
    return true;
}

bool ReadTrack(const nlohmann::json& t, const std::string& at, AnimationTrack& track,
               const ContentFields::Report& report) {
    ContentFields f(t, at, report);
    if (!f.isObject()) return false;
    bool ok = f.Read("path", track.path);
    // The call stands before `&& ok` so that it still runs after an earlier failure, and one load
    // can report several bad fields.
    ok = f.Require("property", track.property) && ok;
    if (const nlohmann::json* keys = f.Take("keys"))
        ok = ReadKeys(*keys, ContentFields::Join(at, "keys"), track, report) && ok;
    else
        ok = (f.Fail("keys", "expected a list of [time, value]"), false);
    return f.Finish() && ok;
}

bool ReadTracks(ContentFields& f, AnimationClip& clip, const ContentFields::Report& report) {
    const nlohmann::json* tracks = f.Take("tracks");
    // A clip without tracks is valid: it has a length but moves nothing.
    if (!tracks) return true;
    const std::string at = ContentFields::Join(f.path(), "tracks");
    if (!tracks->is_array()) return report(at, "expected a list"), false;
    for (size_t i = 0; i < tracks->size(); ++i) {
        AnimationTrack track;
        if (!ReadTrack((*tracks)[i], at + "/" + std::to_string(i), track, report)) return false;
        clip.tracks.push_back(std::move(track));
    }
    return true;
}

}  // namespace

// Holds the first value before the first key and the last value after the last one. Keys (0 s, 0)
// and (2 s, 10) sampled at 0.5 s give a fraction of 0.25 and so 2.5.
glm::vec3 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec3(0.f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave a time strictly inside the key range, so upper_bound finds neither
    // begin nor end and both neighbours can be dereferenced.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    // An on/off value has no halfway, so the earlier key holds until the next one is reached.
    if (property == AnimatedProperty::Active) return a.value;
    const float span = b.time - a.time;
    const float f = span > 0.f ? (time - a.time) / span : 1.f;
    return a.value + (b.value - a.value) * f;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& file) {
    return FromJson(j, "", ContentFields::LogTo(file));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& path,
                                                       const ContentFields::Report& report) {
    ContentFields f(j, path, report);
    if (!f.isObject()) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    bool ok = f.TakeFormat();
    ok = f.Read("name", clip->name) && ok;
    ok = f.Read("length", clip->length) && ok;
    ok = f.Read("loop", clip->loop) && ok;
    ok = ReadTracks(f, *clip, report) && ok;
    // Finish comes first in the test so that it runs even when a field has already failed.
    if (!f.Finish() || !ok) return nullptr;
    // A negative length becomes 0, which the animator plays as a still pose at time 0.
    clip->length = std::max(0.f, clip->length);
    return clip;
}

// Meant for comparison, not for reading back: keys come out as flat [t, x, y, z] lists, while
// ReadKeys wants [time, value]. The property is written as its enum number, so reordering the
// enumerators changes the output.
nlohmann::json AnimationClip::Dump() const {
    nlohmann::json tracksOut = nlohmann::json::array();
    for (const auto& t : tracks) {
        nlohmann::json keysOut = nlohmann::json::array();
        for (const auto& k : t.keys) keysOut.push_back({k.time, k.value.x, k.value.y, k.value.z});
        tracksOut.push_back({{"path", t.path}, {"property", static_cast<int>(t.property)}, {"keys", keysOut}});
    }
    return {{"name", name}, {"length", length}, {"loop", loop}, {"tracks", tracksOut}};
}

namespace {

// The current App's loaded clips, by resource path.
struct ClipCache {
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> byPath;
};

}  // namespace

// Callers asking for the same path share one clip. A failed load is not cached, so the next call
// tries again.
std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& resourcePath) {
    auto& cache = EngineServices::Current().Get<ClipCache>().byPath;
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    const std::string relative = "Resources/" + resourcePath + ".json";
    const nlohmann::json* doc = Resources::LoadJson(relative);
    if (!doc) return nullptr;
    auto clip = FromJson(*doc, (Resources::AssetsRoot() / relative).string());
    // For "UI/Open" the name becomes "Open". Without a slash, npos + 1 wraps to 0 and the whole
    // path is used.
    if (clip && clip->name.empty()) clip->name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
    if (clip) cache.emplace(resourcePath, clip);
    return clip;
}

}  // namespace eng
