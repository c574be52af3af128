/*
 * Shows the result of a lost level: it records the loss, sets the labels, pays the coins and
 * starts the video offer, and leaving reloads the game scene.
 */
#include "game/ui/PopupGameLose.h"

#include <cstdlib>

#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/play/GameManager.h"
#include "game/ui/Loader.h"
#include "game/ui/hud/RewardedVideo.h"

namespace game {

void PopupGameLose::OnShow() {
    BeginShow();
    PlaySound("GameLose");
    UserData* userData = UserData::Instance();
    LevelDataManager* levels = userData ? userData->levelDataManager.Get() : nullptr;
    const int level = std::abs(levels ? levels->playingLevel() : 0);
    std::string next = "Next";
    if (!isMiniGame) {
        ReportResult(level, false);
        if (levels) levels->UpdateLevelData(level, 3, false);
        const GameManager* game = GameManager::Instance();
        // Must be set before PayLevelCoins and StartOffer run, since the payment and the video's
        // multiple both start from it; a score of 12 gives 60 coins.
        curScore = (game ? game->userScore : 0) * kCoinsPerScore;
        next = "Try Again";
    }
    SetText(txtNext, next);
    SetText(tmp_loseIt, next);
    SetText(txtComment, Comment(0));
    PayLevelCoins();
    StartOffer();
}

void PopupGameLose::Leave() {
    PlaySound("BtnClick");
    RewardedVideo::Interstitial();
    if (Loader* loader = Loader::GetInstance()) loader->LoadScene("GameScene", true);
    Close();
}

}  // namespace game
