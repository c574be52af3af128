#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace game {

class PrankObjective;

class ItemManager;

// What the win and lose popups share. The level's coins are paid the moment the popup shows, before
// the player touches anything; an arrow sweeps over a bar and the multiplier under it is offered for
// a rewarded video, which pays only the difference; a plain continue button appears a few seconds
// later for players who decline. Every button acts once per show, so a double tap, a tap during the
// opening animation or a late video answer never pays twice.
class PopupGameEnd : public Popup {
public:
    static constexpr int kCoinsPerScore = 5;
    static constexpr int kStartMultiplier = 2;
    static constexpr float kCountSeconds = 1.f;
    static constexpr float kArrowSeconds = 1.5f;
    static constexpr float kContinueDelaySeconds = 4.f;

    // The comment for a score: the text of the greatest key not above it ("MAYBE NEXT TIME!" below 1).
    [[nodiscard]] static std::string Comment(int value);
    // The multiplier under an arrow at `arrowX` on a bar of half width `halfWidth`: 2 in the outer
    // quarter on either side up to 5 in the central one (6 only at the very centre).
    [[nodiscard]] static int MultiplierAt(float arrowX, float halfWidth);

    [[nodiscard]] bool IsMiniGame() const { return isMiniGame; }
    void SetIsMiniGame(bool value) { isMiniGame = value; }

    // The video offer: freezes the multiplier, shows the video and pays the difference on reward.
    void OnVideo();
    // Leaves the popup (continue buttons); a second call in the same show does nothing.
    void OnContinue();

    eng::Ref<eng::Text> txtComment;
    eng::Ref<eng::Text> txtScore;
    eng::Ref<eng::Text> tmp_loseIt;
    eng::Ref<eng::Button> btnNextLoseIt;
    eng::Ref<eng::Button> btnVideo;
    eng::Ref<eng::Button> btnNextVideo;
    eng::Ref<eng::Text> tmp_multiplier;
    eng::Ref<eng::Text> tmp_currentCoin;
    eng::Ref<eng::GameObject> rct_timing_bar_gr;
    eng::Ref<eng::RectTransform> rct_timing_bar;
    eng::Ref<eng::RectTransform> rct_timing_arrow;

    bool isMiniGame = false;
    int multiplier = kStartMultiplier;
    int curScore = 0;
    float r = 0.f;

protected:
    void Update() override;
    void OnDisable() override;

    // Step one of every show: a fresh offer, the game clock running and the base popup shown.
    void BeginShow();
    // Counts the score up, shows the coins owned before it and pays `curScore` coins.
    void PayLevelCoins();
    // Starts the arrow, hides the continue button until its delay is over and shows the video offer.
    void StartOffer();
    // The multiplier text; the win popup adds its coin preview.
    virtual void ShowMultiplier();
    [[nodiscard]] virtual std::string_view VideoLocation() const = 0;
    // The video was taken: the win popup shows the score it multiplies.
    virtual void OnVideoStarted() {}
    // The video paid out: counts the score from `from` to `end`.
    virtual void OnVideoRewarded(int from, int end);
    // Where the popup goes when the player continues.
    virtual void Leave() = 0;

    // The level's result to analytics: level, outcome, losses before the first win and play time;
    // a loss adds the enemy's anger and one line per prank left undone, ready or still waiting.
    static void ReportResult(int level, bool isWin);
    // "007_<item>_ready" (or "_wait"): a prank left undone when level 7 was lost.
    [[nodiscard]] static std::string TrapLoseName(int level, const PrankObjective& prank);

    [[nodiscard]] static ItemManager* Items();
    static void SetText(const eng::Ref<eng::Text>& text, const std::string& value);
    static void SetActive(const eng::Ref<eng::Button>& button, bool active);
    static void CountText(const eng::Ref<eng::Text>& text, int from, int to, float seconds, Popup& owner);

private:
    eng::Routine IEShowContinue();
    void StartArrow();
    // The multiplier under the arrow, unless the video has frozen it.
    void RefreshMultiplier();
    void StopOffer();
    void PayVideo(int showId, int m);
    void OnVideoUnavailable();
    // Keys of the tween groups stopped separately: the arrow and the continue label's blink.
    [[nodiscard]] const void* ArrowKey() const { return &r; }
    [[nodiscard]] const void* BlinkKey() const { return &leaving; }

    int showCount = 0;
    bool videoTaken = false;
    bool leaving = false;
};

}  // namespace game
