#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "game/data/ItemID.h"
#include "game/ui/PopupGameEnd.h"

namespace game {

// The route after a won level, from the level's catalogue record: a flagged level hands over to
// the second mode's scene instead of the next level. The opener fills it in before the popup shows.
struct LevelRoute {
    bool isMiniGame = false;
    std::string gameScene;
};

// The popup of a won level. Showing it records the win, advances the playing level, pays the level's
// coins (score × 5) and adds 20 points toward the next player skin on the first win of a level;
// reaching 100 offers that skin when the player continues. After it has shown it may open the pet's
// unlock, the end of the game, or the rating request. The second mode opens it with its own score.
//
//   popups.OpenPopup<PopupGameWin>(PopupID::PopupGameWin, [&](PopupGameWin& w) {
//       w.SetIsMiniGame(false);
//       w.curLevelInfo = {record.isMiniGame, record.gameScene};
//   });
class PopupGameWin : public PopupGameEnd {
public:
    static constexpr int kSkinPointsPerWin = 20;
    static constexpr int kSkinPointsToUnlock = 100;
    static constexpr float kSkinSeconds = 3.f;

    void OnShow() override;
    // Shows the progress toward the skin being earned; with `isIncreasing` adds a win's points.
    void ShowUnlockProgress(bool isIncreasing);

    eng::Ref<eng::Text> tmp_coinMultiplier;
    eng::Ref<eng::GameObject> rct_ScoreNextVideo;
    eng::Ref<eng::Text> tmp_ScoreNextVideo;
    eng::Ref<eng::Image> img_skinBg;
    eng::Ref<eng::Image> img_skinFill;
    eng::Ref<eng::Text> tmp_skinPercent;
    eng::Ref<eng::Text> tmp_skinReminder;

    int nextLevel = 0;
    bool isEndLevel = false;
    ItemID skinToUnlock = ItemID::None;
    bool canShowUnlock = false;
    LevelRoute curLevelInfo;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ShowMultiplier() override;
    [[nodiscard]] std::string_view VideoLocation() const override { return "GameWin"; }
    void OnVideoStarted() override;
    void OnVideoRewarded(int from, int end) override;
    void Leave() override;

private:
    // Records the win of a normal level and moves the playing level on.
    void RecordWin(int level);
    void ShowSkinPortrait(ItemID skin, int from);
    void NextScene(bool interstitial);
    eng::Routine IEOfferUnlock();
    void OnPopupShowDone(PopupID id, Popup* popup);
    void OfferAfterWin();

    bool sceneRequested = false;
};

}  // namespace game
