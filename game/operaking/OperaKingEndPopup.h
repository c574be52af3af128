#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace game {

// The arena's result, won or lost: shows the coins earned, pays them once as it shows, and
// its button goes on to the next level (the one the player won his way to before the round).
class OperaKingEndPopup : public Popup {
public:
    // Sets what the next showing pays; a fresh result may be paid again.
    void SetResult(bool miniGame, int score);
    // Pays curScore coins unless this result has been paid.
    void Pay();
    void OnShow() override;

    [[nodiscard]] bool IsPaid() const { return paid; }

    bool isWin = true;
    bool isMiniGame = true;
    int curScore = 0;
    eng::Ref<eng::Text> txtCoin;
    eng::Ref<eng::Button> btnContinue;

private:
    void OnContinue();

    bool paid = false;
    bool leaving = false;
};

}  // namespace game
