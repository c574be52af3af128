/*
 * Draws the state of one prank icon and turns a press on it into a camera zoom. SetData comes
 * first: it puts the cell in the picked, unused state and binds the button, after which IsPicked
 * and IsUsed adjust the alpha and the tick, each adding a punch when given true.
 */
#include "game/ui/hud/UI_PrankToolInfoCell.h"

#include "engine/tween/Tweens.h"
#include "game/level/Item.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/ui/Popup.h"
#include "game/ui/hud/LevelLookup.h"

namespace game {

void UI_PrankToolInfoCell::SetData(ItemID id) {
    ItemCell::SetData(id);
    IsPicked(true);
    IsUsed(false);
    CustomButton* button = customButton.Get();
    if (!button) return;
    // SetData runs again when the icon changes, so the old listeners go first; otherwise one press
    // would zoom twice.
    button->onDown.RemoveAllListeners();
    button->onUp.RemoveAllListeners();
    button->onDown.AddListener([this] { OnZoomPrankTool(true); });
    button->onUp.AddListener([this] { OnZoomPrankTool(false); });
}

void UI_PrankToolInfoCell::IsPicked(bool p) {
    if (p) Punch();
    if (eng::Image* image = icon.Get()) image->color = {1.f, 1.f, 1.f, p ? 1.f : 0.5f};
}

void UI_PrankToolInfoCell::IsUsed(bool u) {
    if (u) Punch();
    if (eng::GameObject* tick = objTick.Get()) tick->SetActive(u);
}

void UI_PrankToolInfoCell::Punch() {
    eng::Transform& t = transform();
    eng::Tweens::Kill(static_cast<const eng::Object*>(&t));
    // A killed punch can leave the scale part way, so it is put back to 1 before the next punch
    // starts from it.
    t.SetLocalScale(glm::vec3(1.f));
    eng::Tweens::PunchScale(t, t.localScale() * 1.2f, kPunchSeconds, 1, 1.f)->SetTarget(t);
}

void UI_PrankToolInfoCell::OnZoomPrankTool(bool isZoom) {
    if (!LevelLookup::Playing()) return;
    Popup::PlaySound("BtnClick");
    CameraManager* camera = CameraManager::Instance();
    if (!isZoom) {
        if (camera) camera->SetZoom(false, false, false);
        return;
    }
    GameEventsSystem::OnHoverIcon.Invoke();
    Item* target = LevelLookup::BundleOrItem(itemID);
    if (camera && target && target->Tf) camera->ZoomInATarget(target->Tf.Get());
}

}  // namespace game
