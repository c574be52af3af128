#include "game/ui/hud/UI_PrankToolInfoCell.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/ui/Popup.h"

namespace game {
namespace {
// The level's bundle that gives `id`, else the level item that is `id`.
Item* FindInLevel(ItemID id) {
    for (PrankToolBundle* bundle : eng::FindObjectsOfType<PrankToolBundle>()) {
        const auto& tools = bundle->Tools;
        if (std::any_of(tools.begin(), tools.end(), [id](const ToolInfo& t) { return t.itemID == id; })) return bundle;
    }
    for (Item* item : eng::FindObjectsOfType<Item>())
        if (item->itemID == id) return item;
    return nullptr;
}

bool Playing() {
    const GameManager* game = GameManager::Instance();
    return game && game->state() == GameManager::GameState::Playing;
}
}  // namespace

void UI_PrankToolInfoCell::SetData(ItemID id) {
    ItemCell::SetData(id);
    IsPicked(true);
    IsUsed(false);
    CustomButton* button = customButton.Get();
    if (!button) return;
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
    t.SetLocalScale(glm::vec3(1.f));
    eng::Tweens::PunchScale(t, t.localScale() * 1.2f, kPunchSeconds, 1, 1.f)->SetTarget(t);
}

void UI_PrankToolInfoCell::OnZoomPrankTool(bool isZoom) {
    if (!Playing()) return;
    Popup::PlaySound("BtnClick");
    CameraManager* camera = CameraManager::Instance();
    if (!isZoom) {
        if (camera) camera->SetZoom(false, false, false);
        return;
    }
    GameEventsSystem::OnHoverIcon.Invoke();
    Item* target = FindInLevel(itemID);
    if (camera && target && target->Tf) camera->ZoomInATarget(target->Tf.Get());
}

}  // namespace game
