/*
 * Runs the popup of a won level from showing to the next scene. OnShow records the win before it
 * pays coins and starts the video offer, because RecordWin works out the score that both use. It
 * then advances the skin progress, which may set canShowUnlock. One frame later the manager's
 * OnShowDone event leads to OfferAfterWin, which may open one more popup. When the player
 * continues, Leave reads canShowUnlock and either goes straight to NextScene or first offers the
 * skin, and sceneRequested keeps it to one scene load per show.
 */
#include "game/ui/PopupGameWin.h"

#include "game/ui/PopupUnlockItem.h"

#include <cstdlib>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameAssetsManager.h"
#include "game/data/ItemManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/SettingManager.h"
#include "game/data/UserData.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerPetController.h"
#include "game/ui/Loader.h"
#include "game/ui/PopupManager.h"
#include "game/ui/hud/RewardedVideo.h"

namespace game {
namespace {
// Counted in frames, not seconds, so the wait depends on the frame rate: two seconds at 60 frames
// a second.
constexpr int kUnlockWaitFrames = 120;

LevelDataManager* Levels() {
    UserData* userData = UserData::Instance();
    return userData ? userData->levelDataManager.Get() : nullptr;
}

// Gives 0 when the manager or the level's record is absent. OnShow adds skin points only for a
// count of exactly 1, so absent data adds none.
int WinCount(int level) {
    LevelDataManager* levels = Levels();
    const LevelData* record = levels ? levels->GetLevelData(level) : nullptr;
    return record ? record->winCount : 0;
}

// The loop has no end of its own, so the callback holds its own Ref and checks it on each step in
// case the label is gone.
void FadeForever(const eng::Ref<eng::Text>& text, float from, float to, Popup& owner) {
    eng::Ref<eng::Text> label = text;
    eng::Tweens::Value(from, to, 1.f,
                       [label](float alpha) {
                           if (eng::Text* t = label.Get()) t->color.a = alpha;
                       })
        ->SetLoops(-1, eng::LoopType::Yoyo)
        .SetTarget(owner);
}

void Show(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

void Show(const eng::Ref<eng::Text>& text, bool active) {
    if (eng::Text* t = text.Get()) t->gameObject().SetActive(active);
}
}  // namespace

void PopupGameWin::OnShow() {
    // The manager keeps the popup and shows it again, so the last show's flags must be cleared
    // first. A sceneRequested left true would make NextScene return at once and the player could
    // not move on.
    isEndLevel = false;
    canShowUnlock = false;
    sceneRequested = false;
    BeginShow();
    PlaySound("GameWin");
    const LevelDataManager* levels = Levels();
    const int level = std::abs(levels ? levels->playingLevel() : 0);
    // In the second mode curScore already holds coins, so dividing brings back the score for the
    // comment: 60 / 5 = 12. Otherwise RecordWin sets curScore from the game's score.
    if (isMiniGame)
        SetText(txtComment, Comment(curScore / kCoinsPerScore));
    else
        RecordWin(level);
    PayLevelCoins();
    StartOffer();
    Show(rct_ScoreNextVideo, false);
    Show(tmp_skinReminder, false);
    // Read after RecordWin so that this win is counted; 1 therefore means the level was won for
    // the first time.
    const int winCount = WinCount(level);
    ShowUnlockProgress(winCount == 1);
    if (winCount != 1) {
        Show(tmp_skinReminder, true);
        FadeForever(tmp_skinReminder, 1.f, 0.5f, *this);
    }
}

void PopupGameWin::RecordWin(int level) {
    const GameManager* game = GameManager::Instance();
    const int userScore = game ? game->userScore : 0;
    ReportResult(level, true);
    LevelDataManager* levels = Levels();
    if (levels) levels->UpdateLevelData(level, 3, true);
    SetText(txtComment, Comment(userScore));
    curScore = userScore * kCoinsPerScore;
    if (!levels) return;
    const bool created = levels->NewLevelData(level + 1);
    // The playing level is read again after NewLevelData, and one is added only when no record was
    // created. With playing level 7 and a record for 8 already there, the next level is 8. Keep
    // this order, as the sum relies on the value after the call.
    nextLevel = levels->playingLevel() + (created ? 0 : 1);
    // Past the last level SetPlayingLevel is not called; isEndLevel makes OfferAfterWin open the
    // end popup instead.
    if (nextLevel > LevelDataManager::MaxLevel) {
        eng::Log::Error("Het level");
        isEndLevel = true;
    } else {
        levels->SetPlayingLevel(nextLevel);
    }
}

void PopupGameWin::ShowUnlockProgress(bool isIncreasing) {
    ItemManager* items = Items();
    if (!items || !items->itemData) return;
    const ItemID skin = items->ProgressionSkinId();
    Show(tmp_skinPercent, false);
    canShowUnlock = false;
    // With no skin left to earn, the method returns before the save, so the stored points stay as
    // they are.
    if (skin == ItemID::None) {
        SetText(tmp_skinReminder, "More skins come soon!");
        return;
    }
    SetText(tmp_skinReminder, "Win new levels to continue unlocking!");
    Show(tmp_skinPercent, true);
    const int from = items->itemData->progressionSkin;
    ShowSkinPortrait(skin, from);
    int end = isIncreasing ? from + kSkinPointsPerWin : from;
    eng::Ref<eng::Image> fill = img_skinFill;
    eng::Tweens::Value(from / 100.f, end / 100.f, kSkinSeconds, [fill](float amount) {
        if (eng::Image* f = fill.Get()) f->fillAmount = amount;
    })->SetTarget(*this);
    eng::Ref<eng::Text> percent = tmp_skinPercent;
    eng::Tweens::Counter(from, end, kSkinSeconds, [percent](const std::string& value) {
        if (eng::Text* t = percent.Get()) t->text = value + "%";
    })->SetTarget(*this);
    // Both tweens already hold their own end value, so setting end to 0 here changes only what is
    // stored: from 80, the bar still fills to 100% while the next skin starts at 0.
    if (end >= kSkinPointsToUnlock) {
        canShowUnlock = true;
        skinToUnlock = skin;
        end = 0;
    }
    // Stored at once, not when the tweens finish, so leaving during the three seconds of animation
    // loses no points. A first win at 40 stores 60.
    items->itemData->progressionSkin = end;
    items->Save();
}

// Background and fill share one portrait, and the fill covers it up to the old progress, such as
// 0.4 for 40 points, where the tween begins. Without skin data both get an empty sprite.
void PopupGameWin::ShowSkinPortrait(ItemID skin, int from) {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    const SkinData* data = assets ? assets->GetPlayerSkinData(skin) : nullptr;
    const eng::SpriteRef portrait = data ? data->SkinPortrait : eng::SpriteRef{};
    if (eng::Image* bg = img_skinBg.Get()) bg->sprite = portrait;
    if (eng::Image* f = img_skinFill.Get()) {
        f->sprite = portrait;
        f->fillAmount = from / 100.f;
    }
}

void PopupGameWin::ShowMultiplier() {
    PopupGameEnd::ShowMultiplier();
    // Previews the whole sum, not the extra payment: at multiplier 3 and 60 coins it shows 180, of
    // which 60 were paid when the popup opened.
    SetText(tmp_coinMultiplier, fmt::format("{}", multiplier * curScore));
}

void PopupGameWin::OnVideoStarted() {
    Show(rct_ScoreNextVideo, true);
    SetText(tmp_ScoreNextVideo, fmt::format("{}", curScore));
}

void PopupGameWin::OnVideoRewarded(int from, int end) {
    PopupGameEnd::OnVideoRewarded(from, end);
    CountText(tmp_ScoreNextVideo, from, end, kCountSeconds, *this);
}

void PopupGameWin::Leave() {
    PopupManager* popups = PopupManager::Instance();
    // An interstitial is requested only on this direct route; the routes through the skin offer
    // pass false.
    if (!canShowUnlock || !popups) return NextScene(true);
    // Cleared before the offer opens, so a later Leave in the same show goes straight to
    // NextScene.
    canShowUnlock = false;
    eng::Ref<PopupGameWin> self(this);
    const ItemID skin = skinToUnlock;
    popups->OpenPopup<PopupUnlockItem>(PopupID::PopupUnlockItem, [self, skin](PopupUnlockItem& unlock) {
        // The skin earned by progress is offered for a video; closing the offer goes on either way.
        unlock.Setup(skin, AnimationClipName::SkinPose, true, ItemLocation::WinGame);
        // The unlock popup is reused too, so listeners from an earlier opening are dropped before
        // this one is added. The manager runs this filler before OnShow.
        unlock.onClose.RemoveAllListeners();
        unlock.onClose.AddListener([self] {
            if (PopupGameWin* p = self.Get()) p->NextScene(false);
        });
    });
    eng::StartRoutine(*this, IEOfferUnlock());
}

// The unlock offer comes from another screen; should it never show, the player still moves on.
eng::Routine PopupGameWin::IEOfferUnlock() {
    for (int frame = 0; frame < kUnlockWaitFrames; ++frame) {
        const PopupManager* popups = PopupManager::Instance();
        // Once the offer is visible its onClose listener takes over. If it appears only after the
        // time limit, closing it calls NextScene again, which then does nothing.
        if (popups && popups->IsPopupActive(PopupID::PopupUnlockItem)) co_return;
        co_yield nullptr;
    }
    eng::Log::Warning("PopupGameWin: the skin unlock did not show; going on");
    NextScene(false);
}

void PopupGameWin::NextScene(bool interstitial) {
    if (sceneRequested) return;
    sceneRequested = true;
    PlaySound("BtnClick");
    if (interstitial) RewardedVideo::Interstitial();
    // Only a normal win on a flagged level with a scene name goes to that scene; the second mode's
    // own win returns to GameScene, so the two cannot hand over to each other endlessly.
    const bool handOver = !isMiniGame && curLevelInfo.isMiniGame && !curLevelInfo.gameScene.empty();
    if (Loader* loader = Loader::GetInstance()) loader->LoadScene(handOver ? curLevelInfo.gameScene : "GameScene", true);
    Close();
}

void PopupGameWin::OnEnable() { PopupManager::OnShowDone.AddListener(this, &PopupGameWin::OnPopupShowDone); }

void PopupGameWin::OnDisable() {
    // The event belongs to the manager class, not to this popup, so the listener added in OnEnable
    // has to be taken off here or it would be called while the popup is hidden.
    PopupManager::OnShowDone.RemoveListener(this, &PopupGameWin::OnPopupShowDone);
    PopupGameEnd::OnDisable();
}

void PopupGameWin::OnPopupShowDone(PopupID id, Popup* /*popup*/) {
    // The event is raised for other popups as well, hence the test of the id.
    if (id == PopupID::PopupGameWin && !isMiniGame) OfferAfterWin();
}

// Opens at most one popup, in this order: the unlock for a pet skin the player has none of, the
// end of the game, then the rating request. The level is read after RecordWin moved it on, so
// winning level 9 gives 10 and can ask for a rating.
void PopupGameWin::OfferAfterWin() {
    PopupManager* popups = PopupManager::Instance();
    UserData* userData = UserData::Instance();
    if (!popups || !userData) return;
    const int p = userData->levelDataManager ? userData->levelDataManager->playingLevel() : 0;
    const GameManager* game = GameManager::Instance();
    const PlayerPetController* pet = game ? game->playerPetController.Get() : nullptr;
    const ItemManager* items = Items();
    if (pet && pet->skinID != ItemID::None && items && items->Item(pet->skinID) == 0) return popups->OpenPopup(PopupID::PopupUnlockItem);
    if (isEndLevel) return popups->OpenPopup(PopupID::PopupEndLevel);
    const SettingManager* settings = userData->settingManager.Get();
    if (settings && !settings->ratedGame() && (p == 10 || p == 20 || p == 30)) popups->OpenPopup(PopupID::PopupRateGame);
}

}  // namespace game
