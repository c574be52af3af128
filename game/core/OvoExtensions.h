#pragma once
#include <glm/glm.hpp>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Bounds.h"
#include "engine/routine/Routine.h"
#include "game/core/EnumUtil.h"

namespace eng {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace eng

namespace game {

// Stateless helpers the whole game shares: random picks on the one seeded generator, the
// screen-space maths that pin interface elements over scene objects, the quick panel pop-out, the
// hop of pets and pickups, and the text formats of timers, big numbers, lists and roman numerals.
// Reach for these instead of writing one more "pick a random element" or "mm:ss" by hand, so
// every screen formats and draws the same way (and replays stay deterministic).
class OvoExtensions {
public:
    // Durations the formats take: anything std::chrono converts without loss (seconds, minutes).
    using Duration = std::chrono::milliseconds;

    // One key of a curve: a value at a time, with the slopes and the reach (fraction of the
    // neighbouring segment's length) of its in and out handles.
    struct Keyframe {
        float time = 0.f;
        float value = 0.f;
        float inTangent = 0.f;
        float outTangent = 0.f;
        float inWeight = 1.f / 3.f;
        float outWeight = 1.f / 3.f;
    };

    // A curve through keys, each segment a cubic Bezier built from its keys' handles. With every
    // weight at one third it is the plain Hermite curve; other weights pull a segment's shape
    // toward one end without moving its keys. Clamped to the first and last value outside them.
    class Curve {
    public:
        Curve() = default;
        explicit Curve(std::vector<Keyframe> keys);
        [[nodiscard]] float Evaluate(float time) const;
        [[nodiscard]] const std::vector<Keyframe>& keys() const { return keyframes; }

    private:
        [[nodiscard]] static float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time);
        std::vector<Keyframe> keyframes;
    };

    // The arc of every jump: up fast, a soft hang at the top, down fast.
    static const Curve jumpingCurve;
    // Tint and frame picture of a card by its level (0 plain, 1 green, 2 purple).
    static const std::map<int, glm::vec4> colorByLevel;
    static const std::map<int, std::string> frameByLevel;

    // An element drawn uniformly; the value-initialised element (none, zero) for an empty range.
    template <typename Range>
    [[nodiscard]] static auto GetRandom(const Range& items) {
        using T = std::ranges::range_value_t<Range>;
        const auto count = static_cast<int>(std::ranges::distance(items));
        if (count == 0) return T{};
        return T(*std::ranges::next(std::ranges::begin(items), eng::Random::Range(0, count)));
    }
    template <typename Range>
    [[nodiscard]] static auto GetRandom(const Range* items) {
        using T = std::ranges::range_value_t<Range>;
        return items ? GetRandom(*items) : T{};
    }

    // `count` distinct elements in the order they were drawn (with replacement, redrawing
    // repeats), or the whole collection in order when it holds no more than `count`. A count above
    // the number of distinct values stops once every distinct value has been collected.
    template <typename Range>
    [[nodiscard]] static auto GetRandom(const Range& items, int count) {
        using T = std::ranges::range_value_t<Range>;
        std::vector<T> all(std::ranges::begin(items), std::ranges::end(items));
        if (count >= static_cast<int>(all.size())) return all;
        const size_t wanted = std::min(static_cast<size_t>(std::max(count, 0)), DistinctCount(all));
        std::vector<T> picked;
        while (picked.size() < wanted) {
            const T& drawn = all[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(all.size())))];
            if (std::find(picked.begin(), picked.end(), drawn) == picked.end()) picked.push_back(drawn);
        }
        return picked;
    }
    // None for a missing collection.
    template <typename Range>
    [[nodiscard]] static auto GetRandom(const Range* items, int count)
        -> std::optional<std::vector<std::ranges::range_value_t<Range>>> {
        if (!items) return std::nullopt;
        return GetRandom(*items, count);
    }

    // Shuffles in place (each position swapped with a uniformly drawn later or same one).
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& ts) {
        for (int i = 0; i + 1 < static_cast<int>(ts.size()); ++i) {
            const int j = eng::Random::Range(i, static_cast<int>(ts.size()));
            std::swap(ts[static_cast<size_t>(i)], ts[static_cast<size_t>(j)]);
        }
        return ts;
    }

    // Viewport rectangle (x, y, width, height; 0..1 from the bottom left) covering the box.
    [[nodiscard]] static glm::vec4 GetViewportRect(const eng::Bounds& bounds, const eng::Camera& cam);
    // Where an element shows on screen, in viewport coordinates. Interface elements read their
    // pivot on their canvas; scene objects the centre of their renderers' joint box (with
    // calRender) or their position, seen by `gameplayCamera`. (0.5, 0.5) without a camera.
    [[nodiscard]] static glm::vec2 GetViewportPos(const eng::GameObject& element, bool calRender,
                                                  const eng::Camera* gameplayCamera);
    // The same, seen by the main camera (the level camera in the game scene).
    [[nodiscard]] static glm::vec2 GetViewportPos(const eng::GameObject& element, bool calRender);
    // The anchored position that puts `targetRect` over `worldPos` inside `parentRect`.
    [[nodiscard]] static glm::vec2 GetAnchorPos(const eng::Camera& camera, const eng::RectTransform& parentRect,
                                                const eng::RectTransform& targetRect, const glm::vec3& worldPos);

    static void AnimReveal(eng::RectTransform& rct, float duration);
    // Pops the element out (scale 1 to 0, back-swing) over `duration` game seconds; it stays
    // enabled, hidden by its zero scale.
    static void AnimDisappear(eng::RectTransform& rct, float duration);
    static eng::Image& SetSprite(eng::Image& img, std::shared_ptr<const eng::Sprite> spr);
    static void SetText(eng::Text& txt, std::string content);

    // Hops `jumper` to `endPos` along jumpingCurve, `height` above the higher of its start and end,
    // on the routine runner so the hop finishes even when its caller is gone. `actionEnd` runs at
    // the landing, or when the jumper is destroyed mid-air.
    static eng::RoutineHandle JumpTo(eng::Transform& jumper, const glm::vec3& endPos, float height, float jumpTime,
                                     std::function<void()> actionEnd = {},
                                     std::optional<glm::vec3> startPos = std::nullopt);

    [[nodiscard]] static std::string ToStringReadDHMS(Duration time);
    [[nodiscard]] static std::string ToStringReadDHM(Duration time);
    [[nodiscard]] static std::string ToStringRead(Duration time);
    [[nodiscard]] static std::string ShowTimeSpan(Duration iTimeSpan, bool needToShowHourAsZero = false);
    [[nodiscard]] static std::string ShowTimeSpanHoursMinutesSeconds(Duration iTimeSpan);
    [[nodiscard]] static std::string ShowTimeSpanHoursMinutes(Duration iTimeSpan);
    [[nodiscard]] static std::string ShowTimeSpanHoursMinutesAMPM(Duration iTimeSpan);
    [[nodiscard]] static std::string ShowTimeMMSS(int timeInSeconds);
    [[nodiscard]] static std::string ShowTimeMSS(int timeInSeconds);

    // Big amounts in four characters or so: 1.23M, 12.34K, 999; "???" for not-a-number.
    [[nodiscard]] static std::string ToShortString(double iValue);
    // 1..3999 as a roman numeral; empty outside that range.
    [[nodiscard]] static std::string ToRoman(int number);

    [[nodiscard]] static std::string ToStringLine(const std::vector<int>& list);
    [[nodiscard]] static std::string ToStringLine(const std::vector<float>& list);
    [[nodiscard]] static std::string ToStringLine(const std::vector<std::string>& list);
    // ";"-separated numbers; parts that are not numbers are skipped with a warning.
    [[nodiscard]] static std::vector<int> ToListInt(std::string_view str, std::optional<int> ignoreValue = std::nullopt);
    [[nodiscard]] static std::vector<float> ToListFloat(std::string_view str);
    [[nodiscard]] static std::vector<std::string> ToListString(std::string_view str);

    // Authored texts write line breaks as the two characters backslash and n.
    [[nodiscard]] static std::string Break(std::string_view input);
    // A decimal integer (surrounding spaces and a sign allowed); none when the text is not one.
    [[nodiscard]] static std::optional<int> ToInt(std::string_view input);
    [[nodiscard]] static std::optional<float> ToFloat(std::string_view input);

    // A member by name (or by number); none when the text names no member.
    template <EnumWithMembers E>
    [[nodiscard]] static std::optional<E> ToEnum(std::string_view value, bool ignoreCase = false) {
        for (const auto& m : EnumMembers(E{}))
            if (SameName(m.name, Trim(value), ignoreCase)) return m.value;
        if (const auto number = ToInt(value)) return static_cast<E>(*number);
        return std::nullopt;
    }

    template <typename T>
    [[nodiscard]] static int IndexOf(const std::vector<T>& arr, const T& ele) {
        const auto it = std::find(arr.begin(), arr.end(), ele);
        return it == arr.end() ? -1 : static_cast<int>(it - arr.begin());
    }
    template <typename T>
    [[nodiscard]] static std::vector<T> Insert(std::vector<T> arr, T ele) {
        arr.push_back(std::move(ele));
        return arr;
    }

    OvoExtensions() = delete;

private:
    template <typename T>
    [[nodiscard]] static size_t DistinctCount(const std::vector<T>& all) {
        size_t distinct = 0;
        for (auto it = all.begin(); it != all.end(); ++it)
            if (std::find(all.begin(), it, *it) == it) ++distinct;
        return distinct;
    }
    [[nodiscard]] static std::string_view Trim(std::string_view text);
    [[nodiscard]] static bool SameName(std::string_view a, std::string_view b, bool ignoreCase);
    [[nodiscard]] static std::vector<std::string_view> SplitParts(std::string_view str);
};

}  // namespace game
