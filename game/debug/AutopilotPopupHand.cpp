/*
 * Finds a button the autopilot should press and clicks it with simulated mouse input, so the click
 * goes through the same input path as a player's. Each frame Update either releases a held press
 * or looks for a new button: the ad's close button, then the top popup's onward button, then the
 * free booster offer. The lookups are static and keep no state, while the press, its position and
 * its time live in the object. Update has to keep being called after a press, since the release
 * happens only on the following call.
 */
#include "game/debug/AutopilotPopupHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/operaking/OperaKingEndPopup.h"
#include "game/play/GameScene.h"
#include "game/services/HouseAdOverlay.h"
#include "game/ui/PopupEndLevel.h"
#include "game/ui/PopupGameWin.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/PopupUnlockItem.h"
#include "game/ui/hud/BoosterButton.h"

namespace game {
namespace {

[[nodiscard]] eng::Button* Pressable(const eng::Ref<eng::Button>& ref) {
    eng::Button* button = ref.Get();
    if (!button || !button->interactable || !button->gameObject().activeInHierarchy()) return nullptr;
    return button;
}

// The order of the list is the order of preference: a later button is returned only when every
// earlier one is missing, disabled or hidden.
[[nodiscard]] eng::Button* FirstPressable(std::initializer_list<const eng::Ref<eng::Button>*> refs) {
    for (const eng::Ref<eng::Button>* ref : refs)
        if (eng::Button* b = Pressable(*ref)) return b;
    return nullptr;
}

// Where a tap on the button lands, in the mouse's screen pixels.
[[nodiscard]] std::optional<glm::vec2> Centre(const eng::Button& button) {
    const auto* rect = button.gameObject().GetComponent<eng::RectTransform>();
    const auto* canvas = button.gameObject().GetComponentInParent<eng::Canvas>();
    if (!rect || !canvas) return std::nullopt;
    const auto corners = rect->GetCanvasCorners();
    // Corners 0 and 2 are taken as diagonal opposites, so their average is the middle. With
    // corners (100, 50) and (300, 110) and a scale factor of 2, the canvas centre (200, 80)
    // becomes (400, 160).
    return (corners[0] + corners[2]) * 0.5f * canvas->scaleFactor();
}

}  // namespace

Popup* AutopilotPopupHand::TopPopup() {
    const PopupManager* manager = PopupManager::Instance();
    if (!manager) return nullptr;
    Popup* top = nullptr;
    int topIndex = -1;
    for (const eng::Ref<Popup>& ref : manager->popups) {
        Popup* p = ref.Get();
        // A closing popup may still be active, so it is passed over and the next one below can
        // count as the top.
        if (!p || !p->gameObject().activeInHierarchy() || p->isClosing()) continue;
        const int index = p->transform().GetSiblingIndex();
        // With sibling indices 2, 5 and 3 the second popup wins.
        if (index > topIndex) topIndex = index, top = p;
    }
    return top;
}

eng::Button* AutopilotPopupHand::OnwardButton(Popup& popup) {
    if (auto* win = dynamic_cast<PopupGameWin*>(&popup)) return Pressable(win->btnNextLoseIt);
    if (auto* unlock = dynamic_cast<PopupUnlockItem*>(&popup)) return FirstPressable({&unlock->btn_claim, &unlock->btn_loseIt});
    if (auto* rate = dynamic_cast<PopupRateGame*>(&popup)) return FirstPressable({&rate->btnLater, &rate->btnClose});
    if (auto* last = dynamic_cast<PopupEndLevel*>(&popup)) return Pressable(last->btnClose);
    if (auto* arena = dynamic_cast<OperaKingEndPopup*>(&popup)) return Pressable(arena->btnContinue);
    return nullptr;
}

eng::Button* AutopilotPopupHand::AdCloseButton() {
    const HouseAdOverlay* ad = eng::FindObjectOfType<HouseAdOverlay>();
    const eng::GameObject* panel = ad ? ad->panel.Get() : nullptr;
    return panel && panel->activeInHierarchy() ? Pressable(ad->btn_Close) : nullptr;
}

eng::Button* AutopilotPopupHand::FreeOfferButton() {
    const GameScene* scene = GameScene::Instance();
    const BoosterButton* booster = scene ? scene->btnBooster.Get() : nullptr;
    return booster && booster->OffersFree() ? Pressable(booster->btn) : nullptr;
}

void AutopilotPopupHand::Update(float time) {
    // The release comes before the pause check, so a press lasts one call whatever kTapPause is,
    // and it reuses the pressed position even if the button has since moved or gone.
    if (pressing) {
        pressing = false;
        eng::Input::SimulateMouseButton(0, false, pressedAt);
        return;
    }
    if (time - lastTap < kTapPause) return;
    // An ad shows over everything, popups included: it is closed first, once it lets itself be.
    eng::Button* button = AdCloseButton();
    if (!button) {
        Popup* top = TopPopup();
        button = top ? OnwardButton(*top) : nullptr;
    }
    if (!button) button = FreeOfferButton();
    const std::optional<glm::vec2> at = button ? Centre(*button) : std::nullopt;
    // Nothing is recorded here, so lastTap stays as it was and the search runs again on the next
    // call.
    if (!at) return;
    pressing = true;
    pressedAt = *at;
    lastTap = time;
    eng::Input::SimulateMouseButton(0, true, pressedAt);
}

}  // namespace game
