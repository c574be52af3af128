/*
 * Runs the rating dialog around selectedStar, a 0-based index that is -1 until a star is pressed.
 * OnShow resets it and wires the buttons, OnSelectStar changes it and redraws the row, and OnRate
 * reads it to warn, or to record the rating and close.
 */
#include "game/ui/PopupRateGame.h"

#include "engine/routine/RoutineScheduler.h"
#include "game/data/SettingManager.h"
#include "game/data/UserData.h"
#include "game/ui/SplashScene.h"
#include "game/ui/StorePage.h"

namespace game {

void PopupRateGame::OnShow() {
    Popup::OnShow();
    // A finished rating leaves rate and later switched off, so a reused popup must turn them on
    // again.
    SetInteractable(true, true, true);
    selectedStar = -1;
    Bind(btnRate, [this] {
        PlaySound("BtnClick");
        OnRate();
    });
    Bind(btnLater, [this] {
        PlaySound("BtnClick");
        Close();
    });
    Bind(btnClose, [this] {
        // Closing here also counts as rated, unlike the later button, which records nothing.
        SetRated();
        PlaySound("BtnClose");
        Close();
    });
    for (size_t i = 0; i < btnStars.size(); ++i)
        Bind(btnStars[i], [this, i] { OnSelectStar(static_cast<int>(i)); });
    ShowStars();
    if (eng::Text* text = txtRate.Get()) text->text = "Please select stars to rate our game!";
}

void PopupRateGame::OnSelectStar(int selectIndex) {
    PlaySound("Button_Click");
    selectedStar = selectIndex;
    ShowStars();
}

void PopupRateGame::ShowStars() {
    for (size_t i = 0; i < btnStars.size(); ++i) {
        eng::Button* star = btnStars[i].Get();
        auto* image = star ? dynamic_cast<eng::Image*>(star->targetGraphic.Get()) : nullptr;
        // Index 2 lights stars 0, 1 and 2. The cast keeps the comparison signed: unsigned, -1
        // would become a huge number and light every star.
        if (image) image->sprite = static_cast<int>(i) <= selectedStar ? starSelected : starNoSelected;
    }
}

void PopupRateGame::OnRate() {
    if (selectedStar < 0) {
        if (eng::Animator* warning = animWarning.Get()) warning->Play("Warning");
        return;
    }
    SetRated();
    if (eng::Text* text = txtRate.Get()) text->text = "Thanks for your rating!";
    // Rate and later go off so the rating cannot be sent twice during the wait.
    SetInteractable(false, false, true);
    eng::StartRoutine(*this, IECloseLater());
    if (selectedStar >= kStoreStar) StorePage::Open(SplashScene::versionSource->GetAppID());
}

eng::Routine PopupRateGame::IECloseLater() {
    // Real time, so the wait does not depend on the game's time scale.
    co_yield eng::WaitForSecondsRealtime{kCloseAfterSeconds};
    Close();
}

void PopupRateGame::SetRated() {
    UserData* userData = UserData::Instance();
    if (SettingManager* settings = userData ? userData->settingManager.Get() : nullptr) settings->SetRatedGame(true);
}

void PopupRateGame::SetInteractable(bool rate, bool later, bool close) {
    if (eng::Button* b = btnRate.Get()) b->interactable = rate;
    if (eng::Button* b = btnLater.Get()) b->interactable = later;
    if (eng::Button* b = btnClose.Get()) b->interactable = close;
}

}  // namespace game
