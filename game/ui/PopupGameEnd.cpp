/*
 * Runs the level-end dialog: it pays the level's coins, then offers a video that multiplies them
 * by a factor read from an arrow swinging along a bar. BeginShow must come first, as it clears the
 * flags that hold the factor still and block the buttons. Pressing the video button freezes the
 * factor and stops the offer; the answer arrives later in PayVideo or OnVideoUnavailable.
 * showCount ties that answer to the show that asked, since the popup object is reused. The
 * continue buttons lead through OnContinue to Leave.
 */
#include "game/ui/PopupGameEnd.h"

#include <cmath>
#include <fmt/format.h>
#include <utility>

#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/core/EnumUtil.h"
#include "game/data/ItemIDNames.h"
#include "game/data/ItemManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/enemies/EnemyController.h"
#include "game/level/PrankObjective.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/hud/RewardedVideo.h"

namespace game {
namespace {
struct CommentStep {
    int key;
    const char* text;
};
constexpr CommentStep kComments[] = {
    {0, "MAYBE NEXT TIME!"}, {1, "OKAY!"}, {20, "GOOD JOB!"}, {40, "FABULOUS!"}, {60, "AMAZING!"}};
}  // namespace

// Keeps the last step whose key is not above value, so the keys in kComments must rise: 45 passes
// 0, 1, 20 and 40 and gives "FABULOUS!". A value below 0 keeps the first text.
std::string PopupGameEnd::Comment(int value) {
    const char* text = kComments[0].text;
    for (const CommentStep& step : kComments)
        if (step.key <= value) text = step.text;
    return text;
}

// With halfWidth 200 a quarter is 50 wide: x = 30 rounds up to 1 and gives 5, x = -120 gives 3, x
// = 200 gives 2. Only the exact centre gives 6. A bar without width returns early, which avoids a
// division by zero.
int PopupGameEnd::MultiplierAt(float arrowX, float halfWidth) {
    if (halfWidth <= 0.f) return kStartMultiplier;
    const int a = static_cast<int>(std::ceil(std::fabs(arrowX) / (halfWidth * 0.25f)));
    // An arrow pushed past the bar's end by a layout change still reads as the outer quarter.
    return 6 - std::min(a, 4);
}

ItemManager* PopupGameEnd::Items() {
    UserData* userData = UserData::Instance();
    return userData ? userData->itemManager.Get() : nullptr;
}

void PopupGameEnd::SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->text = value;
}

void PopupGameEnd::SetActive(const eng::Ref<eng::Button>& button, bool active) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(active);
}

void PopupGameEnd::CountText(const eng::Ref<eng::Text>& text, int from, int to, float seconds, Popup& owner) {
    eng::Ref<eng::Text> target = text;
    eng::Tweens::Counter(from, to, seconds, [target](const std::string& value) {
        if (eng::Text* t = target.Get()) t->text = value;
    })->SetTarget(owner);
}

void PopupGameEnd::BeginShow() {
    ++showCount;
    videoTaken = false;
    leaving = false;
    if (eng::Button* b = btnVideo.Get()) b->interactable = true;
    multiplier = kStartMultiplier;
    eng::Time::SetTimeScale(1.f);
    Popup::OnShow();
    Bind(btnVideo, [this] { OnVideo(); });
    Bind(btnNextLoseIt, [this] { OnContinue(); });
    Bind(btnNextVideo, [this] { OnContinue(); });
}

void PopupGameEnd::PayLevelCoins() {
    CountText(txtScore, 0, curScore, kCountSeconds, *this);
    ItemManager* items = Items();
    if (!items) return;
    // Written before EarnItem, so it shows the balance without this level's coins.
    SetText(tmp_currentCoin, fmt::format("{}", items->Item(ItemID::Coin)));
    items->EarnItem(ItemID::Coin, curScore, ItemLocation::WinGame);
}

void PopupGameEnd::StartOffer() {
    StartArrow();
    SetActive(btnNextLoseIt, false);
    eng::StartRoutine(*this, IEShowContinue());
    SetActive(btnVideo, true);
    SetActive(btnNextVideo, false);
    if (eng::GameObject* bar = rct_timing_bar_gr.Get()) bar->SetActive(true);
}

void PopupGameEnd::StartArrow() {
    eng::RectTransform* bar = rct_timing_bar.Get();
    // Falls back to sizeDelta while the laid-out width is not positive; a bar 400 wide gives r =
    // 200 and a swing from -200 to 200.
    r = bar ? 0.5f * (bar->size().x > 0.f ? bar->size().x : bar->sizeDelta.x) : 0.f;
    eng::Tweens::Kill(ArrowKey());
    if (eng::RectTransform* a = rct_timing_arrow.Get()) a->anchoredPosition.x = -r;
    // The multiplier follows the arrow as it is drawn, so the offer never lags a slow frame behind.
    eng::Ref<PopupGameEnd> self(this);
    // The id lets StopOffer end the swing alone while a score count goes on; the target lets
    // OnDisable end it together with the popup's other tweens.
    eng::Tweens::Value(-r, r, kArrowSeconds,
                       [self](float x) {
                           PopupGameEnd* p = self.Get();
                           if (!p || !p->rct_timing_arrow) return;
                           p->rct_timing_arrow->anchoredPosition.x = x;
                           p->RefreshMultiplier();
                       })
        ->SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetId(ArrowKey())
        .SetTarget(*this);
}

eng::Routine PopupGameEnd::IEShowContinue() {
    co_yield eng::WaitForSeconds{kContinueDelaySeconds};
    SetActive(btnNextLoseIt, true);
    eng::Ref<eng::Text> label = tmp_loseIt;
    eng::Tweens::Value(0.5f, 1.f, 1.f,
                       [label](float alpha) {
                           if (eng::Text* t = label.Get()) t->color.a = alpha;
                       })
        ->SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetId(BlinkKey())
        .SetTarget(*this);
}

void PopupGameEnd::Update() { RefreshMultiplier(); }

void PopupGameEnd::RefreshMultiplier() {
    const eng::RectTransform* arrow = rct_timing_arrow.Get();
    // Once the video is taken the factor stays as pressed, so the label matches what will be paid.
    if (!arrow || videoTaken) return;
    multiplier = MultiplierAt(arrow->anchoredPosition.x, r);
    ShowMultiplier();
}

void PopupGameEnd::ShowMultiplier() { SetText(tmp_multiplier, fmt::format("Claim x{}", multiplier)); }

void PopupGameEnd::OnVideo() {
    if (videoTaken || leaving) return;
    videoTaken = true;
    StopOffer();
    // Both values travel with the request, as the members may belong to a new show by the time the
    // answer comes.
    const int m = multiplier;
    const int showId = showCount;
    eng::Ref<PopupGameEnd> self(this);
    RewardedVideo::Show(
        VideoLocation(),
        [self, showId, m] {
            if (PopupGameEnd* p = self.Get()) p->PayVideo(showId, m);
        },
        [self, showId] {
            PopupGameEnd* p = self.Get();
            if (p && p->showCount == showId) p->OnVideoUnavailable();
        });
}

void PopupGameEnd::StopOffer() {
    // Stops a waiting IEShowContinue, which would otherwise bring btnNextLoseIt back during the
    // video.
    eng::StopAllRoutines(*this);
    eng::Tweens::Kill(ArrowKey());
    SetActive(btnVideo, false);
    SetActive(btnNextLoseIt, false);
    SetActive(btnNextVideo, true);
    if (eng::GameObject* bar = rct_timing_bar_gr.Get()) bar->SetActive(false);
    OnVideoStarted();
}

// A video answers once; an answer for an earlier show of the reused popup is not paid again.
void PopupGameEnd::PayVideo(int showId, int m) {
    if (showId != showCount) return;
    // Spends the id, so a second answer carrying it matches nothing.
    ++showCount;
    GameEventsSystem::OnAdsRewardEnd.Invoke(true);
    const int end = curScore * m;
    OnVideoRewarded(curScore, end);
    // PayLevelCoins has already paid curScore, so only the rest is added: 100 coins at x4 end at
    // 400 and earn 300 here.
    if (ItemManager* items = Items()) items->EarnItem(ItemID::Coin, end - curScore, ItemLocation::WinGameMulti);
    if (eng::Button* b = btnVideo.Get()) b->interactable = false;
}

void PopupGameEnd::OnVideoRewarded(int from, int end) { CountText(txtScore, from, end, kCountSeconds, *this); }

void PopupGameEnd::OnVideoUnavailable() {
    GameEventsSystem::OnAdsRewardEnd.Invoke(false);
    PopupManager* popups = PopupManager::Instance();
    // With no manager to show the message the popup leaves at once; otherwise leaving waits for
    // the message's action.
    if (!popups) return OnContinue();
    eng::Ref<PopupGameEnd> self(this);
    popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [self](PopupMessage& m) {
        m.SetData("Sorry!", "Video reward is not available now, please try next time!",
                  [self] {
                      if (PopupGameEnd* p = self.Get()) p->OnContinue();
                  },
                  nullptr, "Yes", "No");
    });
}

void PopupGameEnd::OnContinue() {
    // A double press, or the message's action after a continue press, must not run Leave twice in
    // one show.
    if (leaving) return;
    leaving = true;
    Leave();
}

void PopupGameEnd::OnDisable() {
    // The arrow and blink tweens loop without end, so hiding has to kill them.
    eng::Tweens::Kill(static_cast<const eng::Object*>(this));
    Popup::OnDisable();
}

// Sends one win-rate record for a win or a loss, with zeros where the level record, game or enemy
// is missing; a loss also sends one entry per prank objective still present.
void PopupGameEnd::ReportResult(int level, bool isWin) {
    FirebaseManager* analytics = FirebaseManager::Instance();
    if (!analytics) return;
    const GameManager* game = GameManager::Instance();
    const UserData* user = UserData::Instance();
    LevelDataManager* levels = user ? user->levelDataManager.Get() : nullptr;
    const LevelData* record = levels ? levels->GetLevelData(level) : nullptr;
    FirebaseManager::WinrateParams params;
    params.level = level;
    params.isWin = isWin;
    params.firstWinCount = record ? record->firstWinCount : 0;
    params.duration = game ? game->GetPlayTime() : 0.0;
    const EnemyController* enemy = game ? game->eController.Get() : nullptr;
    params.rage = std::to_string(enemy ? static_cast<int>(enemy->currentAngry) : 0);
    analytics->winrate(&params);
    if (isWin || !game) return;
    for (const eng::Ref<PrankObjective>& prank : game->prankCount)
        if (prank) analytics->TrapLose(TrapLoseName(level, *prank));
}

// Level 7 is padded to 007; a state other than Ready reads as "wait".
std::string PopupGameEnd::TrapLoseName(int level, const PrankObjective& prank) {
    const bool ready = prank.State() == PrankObjectiveState::Ready;
    return fmt::format("{:03}_{}_{}", level, EnumUtil::Name(prank.itemID), ready ? "ready" : "wait");
}

}  // namespace game
