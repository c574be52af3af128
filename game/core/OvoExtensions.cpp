/*
 * Implements the shared helpers as static functions with no state beyond three constant tables.
 * Curve evaluates weighted keyframes, and JumpRoutine samples it each frame to lift an object off
 * the straight line between two points. The viewport functions project box corners or pivots into
 * screen fractions. Duration formats start from whole seconds, and ToShortString works on printed
 * decimal digits. The list functions share one ';' format: Join writes it, SplitParts cuts it, and
 * ToInt and ToFloat check the number parts.
 */
#include "game/core/OvoExtensions.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CoroutineRunner.h"

namespace game {

// Two mirrored segments that meet at value 1 at half time. On the first, the out handle reaches
// 0.17 * 0.5 = 0.085 in time and 0.085 * 6.2 = 0.527 in value; the flat handles of the middle key
// hold the curve near the top.
const OvoExtensions::Curve OvoExtensions::jumpingCurve({
    {0.f, 0.f, 6.2f, 6.2f, 0.333f, 0.17f},
    {0.5f, 1.f, 0.f, 0.f, 0.5f, 0.5f},
    {1.f, 0.f, -6.2f, -6.2f, 0.17f, 0.333f},
});

const std::map<int, glm::vec4> OvoExtensions::colorByLevel{
    {0, {1.f, 1.f, 1.f, 1.f}},
    {1, {0.25f, 1.f, 0.3f, 1.f}},
    {2, {0.9f, 0.25f, 1.f, 1.f}},
};

const std::map<int, std::string> OvoExtensions::frameByLevel{
    {0, "frame_0"},
    {1, "frame_1"},
    {2, "frame_2"},
};

namespace {

// A segment's handles may not reach past its other end, or the time axis would fold back.
float Reach(float weight) { return std::clamp(weight, 0.f, 1.f); }

double Bezier(double p0, double p1, double p2, double p3, double u) {
    const double v = 1.0 - u;
    return v * v * v * p0 + 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u * p3;
}

// The world box of what a mesh renderer draws: its mesh's local box carried into the world.
eng::Bounds RendererBounds(const eng::MeshRenderer& renderer) {
    const eng::Transform& t = renderer.transform();
    const auto* filter = renderer.GetComponent<eng::MeshFilter>();
    const auto mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || mesh->vertices().empty()) return eng::Bounds{t.position(), t.position()};
    eng::Bounds local = eng::Bounds::Empty();
    for (const glm::vec3& v : mesh->vertices()) local.Encapsulate(v);
    const glm::mat4 toWorld = t.localToWorldMatrix();
    eng::Bounds world = eng::Bounds::Empty();
    // All eight corners are needed, since a rotation can make any of them the outermost. The bits
    // of the index choose the side: 5 is binary 101, so max x, min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                          (corner & 4) ? local.max.z : local.min.z);
        world.Encapsulate(glm::vec3(toWorld * glm::vec4(p, 1.f)));
    }
    return world;
}

// Parameters are taken by value because the coroutine runs on after the call that made it has
// returned, when references to the caller's variables would dangle.
eng::Routine JumpRoutine(eng::Ref<eng::Transform> jumper, glm::vec3 endPos, float height, float jumpTime,
                         std::function<void()> actionEnd, std::optional<glm::vec3> startPos) {
    const float peak = height + std::abs(jumper->position().y - endPos.y);
    const glm::vec3 start = startPos.value_or(jumper->position());
    jumper->SetPosition(start);
    // A jumpTime of zero or less skips the loop, so the jump ends at once without dividing by
    // zero.
    for (float t = 0.f; t < jumpTime;) {
        const float k = t / jumpTime;
        const float lift = OvoExtensions::jumpingCurve.Evaluate(k) * peak;
        jumper->SetPosition(glm::mix(start, endPos, k) + glm::vec3(0.f, lift, 0.f));
        t += eng::Time::deltaTime();
        co_yield nullptr;
        if (!jumper) {
            if (actionEnd) actionEnd();
            co_return;
        }
    }
    // The callback may itself destroy the jumper, hence the second test. The loop stops short of k
    // = 1, so the placement below is what puts it exactly on endPos.
    if (actionEnd) actionEnd();
    if (jumper) jumper->SetPosition(endPos);
}

}  // namespace

OvoExtensions::Curve::Curve(std::vector<Keyframe> keys) : keyframes(std::move(keys)) {
    // Evaluate's binary search needs ascending times. The stable sort keeps keys of equal time in
    // the order given.
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float OvoExtensions::Curve::Evaluate(float time) const {
    if (keyframes.empty()) return 0.f;
    if (time <= keyframes.front().time) return keyframes.front().value;
    if (time >= keyframes.back().time) return keyframes.back().value;
    // The two clamps above leave a time strictly between the first and last key, so next is
    // neither begin nor end and next - 1 is valid.
    const auto next = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    return EvaluateSegment(*(next - 1), *next, time);
}

float OvoExtensions::Curve::EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) {
    const double span = static_cast<double>(b.time) - a.time;
    if (span <= 0.0) return a.value;
    const double outReach = Reach(a.outWeight) * span;
    const double inReach = Reach(b.inWeight) * span;
    // A handle's time offset is weight times span, and its value offset is that reach times the
    // tangent. With weights of 1/3 and keys at times 0 and 3, the handles sit at times 1 and 2.
    const double x1 = a.time + outReach, x2 = b.time - inReach;
    const double y1 = a.value + outReach * a.outTangent, y2 = b.value - inReach * b.inTangent;
    // With the handles inside the segment the time axis rises monotonically along the curve, so
    // halving finds the curve parameter of `time` to float precision.
    double lo = 0.0, hi = 1.0;
    // 48 halvings narrow the parameter to an interval of 2^-48, about 3.6e-15.
    for (int i = 0; i < 48; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (Bezier(a.time, x1, x2, b.time, mid) < time) lo = mid;
        else hi = mid;
    }
    return static_cast<float>(Bezier(a.value, y1, y2, b.value, 0.5 * (lo + hi)));
}

glm::vec4 OvoExtensions::GetViewportRect(const eng::Bounds& bounds, const eng::Camera& cam) {
    const glm::vec3 c = bounds.center(), e = bounds.extents();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
        const glm::vec2 p(cam.WorldToViewportPoint(c + e * sign));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 OvoExtensions::GetViewportPos(const eng::GameObject& element, bool calRender,
                                        const eng::Camera* gameplayCamera) {
    // Interface elements live on an overlay canvas that covers the screen exactly, so their
    // viewport point is their pivot's place on that canvas.
    if (const auto* rect = element.GetComponent<eng::RectTransform>()) {
        const glm::vec3 pivot = rect->localToCanvas() * glm::vec3(0.f, 0.f, 1.f);
        const auto* canvas = element.GetComponentInParent<eng::Canvas>();
        const glm::vec2 size = canvas ? canvas->size() : glm::vec2(0.f);
        // Without a usable canvas size the division is skipped, and the result is in canvas units
        // rather than fractions.
        if (size.x <= 0.f || size.y <= 0.f) return glm::vec2(pivot);
        return glm::vec2(pivot) / size;
    }
    if (!gameplayCamera) return glm::vec2(0.5f);
    const auto renderers = element.GetComponentsInChildren<eng::MeshRenderer>();
    if (calRender && !renderers.empty()) {
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        // Joins the screen boxes of the renderers. Boxes (0.2, 0.2, 0.2, 0.2) and (0.6, 0.4, 0.2,
        // 0.2) give lo (0.2, 0.2) and hi (0.8, 0.6), so the centre is (0.5, 0.4).
        for (const eng::MeshRenderer* r : renderers) {
            const glm::vec4 box = GetViewportRect(RendererBounds(*r), *gameplayCamera);
            lo = glm::min(lo, glm::vec2(box.x, box.y));
            hi = glm::max(hi, glm::vec2(box.x + box.z, box.y + box.w));
        }
        return (lo + hi) * 0.5f;
    }
    return glm::vec2(gameplayCamera->WorldToViewportPoint(element.transform().position()));
}

glm::vec2 OvoExtensions::GetViewportPos(const eng::GameObject& element, bool calRender) {
    return GetViewportPos(element, calRender, eng::Camera::main());
}

glm::vec2 OvoExtensions::GetAnchorPos(const eng::Camera& camera, const eng::RectTransform& parentRect,
                                      const eng::RectTransform& targetRect, const glm::vec3& worldPos) {
    const glm::vec3 v = camera.WorldToViewportPoint(worldPos);
    const glm::vec2 size = parentRect.size();
    // The offset is measured from anchorMin. For a 1000 by 500 parent, anchorMin (0.5, 0.5) and
    // viewport point (0.75, 0.5), this is (750 - 500, 250 - 250) = (250, 0).
    return {v.x * size.x - targetRect.anchorMin.x * size.x, v.y * size.y - targetRect.anchorMin.y * size.y};
}

// Shows the element at full size at once; duration has no effect. The scale is reset because
// AnimDisappear leaves it at zero.
void OvoExtensions::AnimReveal(eng::RectTransform& rct, float /*duration*/) {
    rct.gameObject().SetActive(true);
    rct.transform().SetLocalScale(glm::vec3(1.f));
}

void OvoExtensions::AnimDisappear(eng::RectTransform& rct, float duration) {
    eng::Transform& t = rct.transform();
    // Earlier tweens on this transform are killed before the scale is set, so that none keeps
    // writing to it alongside the new one.
    eng::Tweens::Kill(&t);
    t.SetLocalScale(glm::vec3(1.f));
    eng::Tweens::Scale(t, 0.f, duration)->SetEase(eng::Ease::InBack);
}

eng::Image& OvoExtensions::SetSprite(eng::Image& img, std::shared_ptr<const eng::Sprite> spr) {
    img.SetSprite(std::move(spr));
    return img;
}

void OvoExtensions::SetText(eng::Text& txt, std::string content) { txt.text = std::move(content); }

eng::RoutineHandle OvoExtensions::JumpTo(eng::Transform& jumper, const glm::vec3& endPos, float height,
                                         float jumpTime, std::function<void()> actionEnd,
                                         std::optional<glm::vec3> startPos) {
    return CoroutineRunner::Run(JumpRoutine(eng::Ref<eng::Transform>(jumper), endPos, height, jumpTime,
                                            std::move(actionEnd), startPos));
}

namespace {

struct TimeParts {
    long long days, hours, minutes, seconds;
};

// Components as a clock shows them; a negative span has every component negative.
TimeParts Split(OvoExtensions::Duration d) {
    // The cast cuts toward zero: 1999 ms is 1 s and -1999 ms is -1 s.
    const long long s = std::chrono::duration_cast<std::chrono::seconds>(d).count();
    // 93784 s gives 1 day, 2 hours, 3 minutes and 4 seconds. Integer division and remainder both
    // cut toward zero, which is what carries a minus sign into the parts.
    return {s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60};
}

long long TotalSeconds(OvoExtensions::Duration d) {
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

// At least two digits, the sign in front of them.
std::string Pad2(long long v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }

}  // namespace

std::string OvoExtensions::ToStringReadDHMS(Duration time) {
    const TimeParts p = Split(time);
    if (p.days > 0) return fmt::format("{}d {}h {}m {}s", p.days, p.hours, p.minutes, p.seconds);
    if (p.hours > 0) return fmt::format("{}h {}m {}s", p.hours, p.minutes, p.seconds);
    if (p.minutes > 0) return fmt::format("{}m {}s", p.minutes, p.seconds);
    return fmt::format("{}s", p.seconds);
}

std::string OvoExtensions::ToStringReadDHM(Duration time) {
    // Seconds are dropped, not rounded: 119 s is "1M" and 59 s is "0M".
    const TimeParts p = Split(time);
    if (p.days > 0) return fmt::format("{}D {}H {}M", p.days, p.hours, p.minutes);
    if (p.hours > 0) return fmt::format("{}H {}M", p.hours, p.minutes);
    return fmt::format("{}M", p.minutes);
}

std::string OvoExtensions::ToStringRead(Duration time) {
    // A clock pattern carries no sign: it shows the size of the span.
    const TimeParts p = Split(time);
    return fmt::format("{}:{}:{}:{}", std::llabs(p.days), std::llabs(p.hours), std::llabs(p.minutes),
                       std::llabs(p.seconds));
}

std::string OvoExtensions::ShowTimeSpan(Duration iTimeSpan, bool needToShowHourAsZero) {
    const TimeParts p = Split(iTimeSpan);
    // 93784 s is "1d 02:03:04"; 65 s is "01:05", or "00:01:05" with needToShowHourAsZero.
    if (p.days > 0) return fmt::format("{}d {}:{}:{}", p.days, Pad2(p.hours), Pad2(p.minutes), Pad2(p.seconds));
    if (needToShowHourAsZero || p.hours > 0) return Pad2(p.hours) + ":" + Pad2(p.minutes) + ":" + Pad2(p.seconds);
    return Pad2(p.minutes) + ":" + Pad2(p.seconds);
}

std::string OvoExtensions::ShowTimeSpanHoursMinutesSeconds(Duration iTimeSpan) {
    const TimeParts p = Split(iTimeSpan);
    // Hours come from the whole span and not from the split, so days fold into them: 93784 s is
    // "26:03:04".
    return Pad2(TotalSeconds(iTimeSpan) / 3600) + ":" + Pad2(p.minutes) + ":" + Pad2(p.seconds);
}

std::string OvoExtensions::ShowTimeSpanHoursMinutes(Duration iTimeSpan) {
    return Pad2(TotalSeconds(iTimeSpan) / 3600) + ":" + Pad2(Split(iTimeSpan).minutes);
}

std::string OvoExtensions::ShowTimeSpanHoursMinutesAMPM(Duration iTimeSpan) {
    const TimeParts p = Split(iTimeSpan);
    // Whole days are ignored. Hour 15 becomes 03 with pm, and hour 12 stays 12 with pm.
    const long long shown = p.hours > 12 ? p.hours - 12 : p.hours;
    return Pad2(shown) + ":" + Pad2(p.minutes) + (p.hours > 11 ? "pm" : "am");
}

std::string OvoExtensions::ShowTimeMMSS(int timeInSeconds) {
    // Minutes are not capped at 59: 3725 s is "62:05".
    return Pad2(timeInSeconds / 60) + ":" + Pad2(timeInSeconds % 60);
}

std::string OvoExtensions::ShowTimeMSS(int timeInSeconds) {
    return std::to_string(timeInSeconds / 60) + ":" + Pad2(timeInSeconds % 60);
}

namespace {

// 1 K, 2 M, 3 B, 4 T, then aa, bb, ... zz for the groups 5 to 30.
std::string GroupSuffix(int group) {
    static constexpr std::array<const char*, 5> named{"", "K", "M", "B", "T"};
    if (group < 5) return named[static_cast<size_t>(group)];
    // Group 5 gives "aa" and group 30 "zz"; a larger group would run past the letters, which
    // ShortMagnitude prevents with its exponent limit.
    return std::string(2, static_cast<char>('a' + group - 5));
}

std::string General3(double v) {
    std::array<char, 64> buf{};
    std::snprintf(buf.data(), buf.size(), "%.3G", v);
    return buf.data();
}

// Below one: the value cut (not rounded) after two decimals, read from its shortest decimal form
// so that 0.57 stays 0.57 instead of falling to 0.56 through binary rounding.
std::string CutToTwoDecimals(double v) {
    // The fixed notation of the tiniest doubles has over 300 zeros after the point, so the buffer
    // must be this roomy.
    std::array<char, 512> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed).ptr;
    std::string text(buf.data(), end);
    if (const size_t dot = text.find('.'); dot != std::string::npos) {
        // Keeps the point and two digits, then drops trailing zeros: 0.579 becomes 0.57, and 0.004
        // goes from 0.00 to 0. The point stops the zero removal, so the leading 0 survives.
        text.resize(std::min(text.size(), dot + 3));
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string ShortMagnitude(double v) {
    std::array<char, 64> buf{};
    // Scientific form yields six significant digits and the decimal exponent together, after
    // rounding: 999.9999 prints as 1.00000e+03 and so ends up as "1.00K".
    std::snprintf(buf.data(), buf.size(), "%.5e", v);
    const std::string form(buf.data());
    const size_t e = form.find('e');
    if (e == std::string::npos) return General3(v);
    const int exponent = std::atoi(form.c_str() + e + 1);
    // 92 / 3 is 30, the last group with a suffix; larger values fall back to three significant
    // digits with an exponent, such as 1.5E+95.
    if (exponent > 92) return General3(v);
    if (exponent > 2) {
        std::string digits;
        for (size_t i = 0; i < e; ++i)
            if (form[i] != '.') digits += form[i];
        // Here group counts the digits beyond the first that stand before the point; two more
        // follow it, cut and not rounded. For 12345 the digits are 123450 and the exponent is 4,
        // so group is 1, 1234 becomes 12.34, and 4 / 3 = 1 adds K.
        const int group = exponent % 3;
        digits.resize(static_cast<size_t>(group + 3));
        digits.insert(static_cast<size_t>(group + 1), ".");
        return digits + GroupSuffix(exponent / 3);
    }
    if (v < 1.0) return CutToTwoDecimals(v);
    return std::to_string(static_cast<long long>(v));
}

}  // namespace

std::string OvoExtensions::ToShortString(double iValue) {
    if (std::isnan(iValue)) return "???";
    if (std::isinf(iValue)) return iValue > 0 ? "Infinity" : "-Infinity";
    // The sign is kept off the digits so that a debt reads like the amount it mirrors.
    const std::string magnitude = ShortMagnitude(std::abs(iValue));
    // A tiny negative such as -0.001 has magnitude "0" and gets no minus.
    return iValue < 0 && magnitude != "0" ? "-" + magnitude : magnitude;
}

std::string OvoExtensions::ToRoman(int number) {
    if (number <= 0 || number >= 4000) return {};
    static constexpr std::array<std::pair<int, const char*>, 13> numerals{{{1000, "M"}, {900, "CM"}, {500, "D"},
        {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"},
        {1, "I"}}};
    std::string roman;
    // Values run from largest to smallest, and subtractive pairs such as CM have their own
    // entries, so taking the largest that fits is enough: 1994 gives M, CM, XC, IV.
    for (const auto& [value, letters] : numerals) {
        for (; number >= value; number -= value) roman += letters;
    }
    return roman;
}

namespace {

std::string FloatText(float v) {
    std::array<char, 64> buf{};
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // float, whatever the locale, so ToFloat recovers the value.
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), v).ptr;
    return std::string(buf.data(), end);
}

template <typename T, typename ToText>
std::string Join(const std::vector<T>& list, ToText toText) {
    std::string line;
    for (size_t i = 0; i < list.size(); ++i) {
        // An empty list gives an empty string, which SplitParts turns back into no parts. Elements
        // are not escaped: a string holding ';' comes back as several.
        if (i > 0) line += ';';
        line += toText(list[i]);
    }
    return line;
}

}  // namespace

std::string OvoExtensions::ToStringLine(const std::vector<int>& list) {
    return Join(list, [](int v) { return std::to_string(v); });
}

std::string OvoExtensions::ToStringLine(const std::vector<float>& list) { return Join(list, FloatText); }

std::string OvoExtensions::ToStringLine(const std::vector<std::string>& list) {
    return Join(list, [](const std::string& v) { return v; });
}

std::vector<int> OvoExtensions::ToListInt(std::string_view str, std::optional<int> ignoreValue) {
    std::vector<int> values;
    for (const std::string_view part : SplitParts(str)) {
        const auto v = ToInt(part);
        if (!v) {
            eng::Log::Warning("ToListInt: '{}' in '{}' is not an integer, skipped", part, str);
            continue;
        }
        if (!ignoreValue || *v != *ignoreValue) values.push_back(*v);
    }
    return values;
}

std::vector<float> OvoExtensions::ToListFloat(std::string_view str) {
    std::vector<float> values;
    for (const std::string_view part : SplitParts(str)) {
        if (const auto v = ToFloat(part)) values.push_back(*v);
        else eng::Log::Warning("ToListFloat: '{}' in '{}' is not a number, skipped", part, str);
    }
    return values;
}

std::vector<std::string> OvoExtensions::ToListString(std::string_view str) {
    std::vector<std::string> values;
    // Parts are copied as they stand, spaces and empty ones included: "a;;b" gives three strings,
    // the middle one empty.
    for (const std::string_view part : SplitParts(str)) values.emplace_back(part);
    return values;
}

std::string OvoExtensions::Break(std::string_view input) {
    std::string out;
    out.reserve(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] == '\\' && i + 1 < input.size() && input[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += input[i];
        }
    }
    return out;
}

std::optional<int> OvoExtensions::ToInt(std::string_view input) {
    std::string_view text = Trim(input);
    // The from_chars functions accept a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" fails, as does a number too large for int.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> OvoExtensions::ToFloat(std::string_view input) {
    std::string_view text = Trim(input);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.f;
    // The default format also takes exponents and the words inf and nan: "1e3" is 1000.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string_view OvoExtensions::Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool OvoExtensions::SameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Sizes are compared first because this form of std::equal assumes b is at least as long as a.
    // Folding covers A to Z only.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

std::vector<std::string_view> OvoExtensions::SplitParts(std::string_view str) {
    // The parts are views into str, valid only while its characters live. An empty text has no
    // parts, whereas "a;" has two, the second empty.
    std::vector<std::string_view> parts;
    if (str.empty()) return parts;
    for (size_t start = 0;;) {
        const size_t stop = str.find(';', start);
        parts.push_back(str.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
        if (stop == std::string_view::npos) return parts;
        start = stop + 1;
    }
}

}  // namespace game
