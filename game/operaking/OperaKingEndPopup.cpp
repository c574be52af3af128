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
    items->EarnItem(ItemID::Coin, curScore, isWin ? ItemLocation::WinGame : ItemLocation::LoseGame);
}

void OperaKingEndPopup::OnShow() {
    if (eng::Text* text = txtCoin.Get()) text->text = "+" + std::to_string(curScore);
    Bind(btnContinue, [this] { OnContinue(); });
    Popup::OnShow();
}

void OperaKingEndPopup::OnShowDone() { Pay(); }

// Paid already when it has shown; paying here as well covers a press before that.
void OperaKingEndPopup::OnContinue() {
    PlaySound("BtnClick");
    Pay();
    Close();
    if (Loader* loader = Loader::GetInstance()) loader->LoadScene("GameScene", true);
}

}  // namespace game
