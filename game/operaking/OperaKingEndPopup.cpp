#include "game/operaking/OperaKingEndPopup.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"
#include "game/ui/Loader.h"

namespace game {

void OperaKingEndPopup::SetResult(bool miniGame, int score) {
    isMiniGame = miniGame;
    curScore = score;
    paid = false;
}

void OperaKingEndPopup::Pay() {
    if (paid) return;
    paid = true;
    UserData* data = UserData::Instance();
    ItemManager* items = data ? data->itemManager.Get() : nullptr;
    if (!items) {
        eng::Log::Warning("The arena's {} coins cannot be paid: there is no saved inventory", curScore);
        return;
    }
    // Both results pay as a won game, as the level's popups do.
    items->EarnItem(ItemID::Coin, curScore, ItemLocation::WinGame);
}

// The coins are paid as the result shows, before the player touches anything: leaving the game
// from here loses nothing.
void OperaKingEndPopup::OnShow() {
    leaving = false;
    if (eng::Text* text = txtCoin.Get()) text->text = "+" + std::to_string(curScore);
    Bind(btnContinue, [this] { OnContinue(); });
    Popup::OnShow();
    Pay();
}

// A second tap while the popup closes would load the next scene twice.
void OperaKingEndPopup::OnContinue() {
    if (leaving) return;
    leaving = true;
    PlaySound("BtnClick");
    Close();
    if (Loader* loader = Loader::GetInstance()) loader->LoadScene("GameScene", true);
}

}  // namespace game
