#pragma once
#include <deque>
#include <optional>
#include <string_view>

namespace eng {

// How the renderer shadows casters. Auto draws the shadow map where the context is desktop GL and
// blobs on GLES (phones), and falls back to blobs for good once the map makes frames too slow.
enum class ShadowSetting { Auto, Map, Blobs, Off };
// "auto", "map", "blobs" or "off"; none for anything else.
[[nodiscard]] std::optional<ShadowSetting> ShadowSettingNamed(std::string_view name);

// Watches what frames drawn with the shadow map cost and says when they no longer fit the frame
// budget. It judges the median of the latest frames, so one slow frame (a load, a hitch) never
// turns the map off; once over, it stays over, so the look does not flicker between the two.
class ShadowBudget {
public:
    // 120 frames a second; judged over half a second of them.
    static constexpr double kFrameMilliseconds = 1000.0 / 120.0;
    static constexpr int kWindow = 60;

    explicit ShadowBudget(double frameMilliseconds = kFrameMilliseconds, int window = kWindow);

    // One frame's drawing time with the map on.
    void Record(double milliseconds);
    [[nodiscard]] bool overBudget() const { return over; }
    // The median of the frames judged so far (0 before any).
    [[nodiscard]] double median() const;

private:
    double budget;
    int window;
    std::deque<double> recent;
    bool over = false;
};

}  // namespace eng
