/*
 * Evaluates curves made of straight segments between time and value keys, and converts them to and
 * from JSON lists of pairs. Load rejects keys that go back in time, because the binary search in
 * Evaluate relies on their order.
 */
#include "game/characters/AnimationTimeRecords.h"

#include <algorithm>

namespace game {

float FloatCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The checks above leave t strictly between the first and last times, so a key exists on both
    // sides. Keys (0, 0) and (2, 10) give 2.5 at 0.5.
    const auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *hi;
    const Key& a = *(hi - 1);
    const float span = b.time - a.time;
    return span <= 0.f ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
}

}  // namespace game

namespace eng {

bool FieldCodec<game::FloatCurve>::Load(const nlohmann::json& j, game::FloatCurve& out, const LoadContext&,
                                        std::string& error) {
    if (!j.is_array()) return error = "expected a list of [time, value] keys", false;
    // Filled aside so that a failed load leaves the caller's curve untouched.
    game::FloatCurve curve;
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& k = j[i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
            return error = "[" + std::to_string(i) + "]: expected [time, value]", false;
        const float time = k[0].get<float>();
        // Equal times pass, which allows a step in the curve.
        if (!curve.keys.empty() && time < curve.keys.back().time)
            return error = "[" + std::to_string(i) + "]: keys out of time order", false;
        curve.keys.push_back({time, k[1].get<float>()});
    }
    out = std::move(curve);
    return true;
}

nlohmann::json FieldCodec<game::FloatCurve>::Dump(const game::FloatCurve& curve, const DumpContext&) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& k : curve.keys) out.push_back({k.time, k.value});
    return out;
}

}  // namespace eng
