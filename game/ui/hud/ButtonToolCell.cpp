/*
 * Drives one tool button of the game screen. SetInfoUse stores the tool and wires press and
 * release; SetInfoPick changes the picture alone. Holding an ordinary tool makes the camera follow
 * the bundle that gives it, and letting go ends the zoom. Pressing the video tool instead puts one
 * in the player's inventory and uses it, after a rewarded video unless the level is an early one.
 */
#include "game/ui/hud/ButtonToolCell.h"

#include "game/data/LevelDataManager.h"
#include "game/data/SpriteManager.h"
#include "game/data/UserData.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInventoryBehaviour.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/hud/ItemCell.h"
#include "game/ui/hud/LevelLookup.h"
#include "game/ui/hud/RewardedVideo.h"

namespace game {
namespace {
// Falls back to 0 without user data, which OnClickOnButtonDown treats as a free level.
int PlayingLevel() {
    const UserData* userData = UserData::Instance();
    return userData && userData->levelDataManager ? userData->levelDataManager->playingLevel() : 0;
}
}  // namespace

void ButtonToolCell::ShowIcon(ItemID id) {
    const SpriteManager* sprites = SpriteManager::Instance();
    if (eng::Image* icon = img_Icon.Get()) icon->SetSprite(ItemCell::Borrow(sprites ? sprites->GetSprite(id, 0) : nullptr));
}

void ButtonToolCell::SetInfoPick(const ToolInfo& info) { ShowIcon(info.itemID); }

void ButtonToolCell::SetInfoUse(PrankObjective* /*obj*/, const ToolInfo& info) {
    itemID = info.itemID;
    ShowIcon(info.itemID);
    CustomButton* button = btn_PickTool.Get();
    if (!button) return;
    // Cells can be given a new tool, so the handlers are replaced rather than added; otherwise one
    // press would act several times.
    button->onDown.RemoveAllListeners();
    button->onUp.RemoveAllListeners();
    button->onDown.AddListener([this] { OnClickOnButtonDown(); });
    button->onUp.AddListener([this] { OnZoomPrankTool(false); });
}

void ButtonToolCell::OnClickOnButtonDown() {
    if (!LevelLookup::Playing()) return;
    if (itemID != ItemID::Tool_VideoReward) return OnZoomPrankTool(true);
    // With the limit at 2, playing levels 0 and 1 skip the video and level 2 is the first to ask
    // for one.
    if (PlayingLevel() < kFreeVideoToolLevels) return GiveVideoTool();
    RewardedVideo::Show(
        "TrapVideo",
        [] {
            GameEventsSystem::OnAdsRewardEnd.Invoke(true);
            GiveVideoTool();
        },
        [] {
            GameEventsSystem::OnAdsRewardEnd.Invoke(false);
            if (PopupManager* popups = PopupManager::Instance())
                popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [](PopupMessage& m) {
                    m.SetData("Sorry!", "Video reward is not available now, please try next time!", nullptr, nullptr,
                              "Yes", "No");
                });
        });
}

void ButtonToolCell::GiveVideoTool() {
    const GameManager* game = GameManager::Instance();
    PlayerController* player = game ? game->pController.Get() : nullptr;
    PlayerInventoryBehaviour* inventory = player ? player->playerInventoryBehaviour.Get() : nullptr;
    if (!inventory) return;
    // The tool goes into the inventory before the use input is sent, so that the player already
    // holds it when the input is handled.
    inventory->Put(ItemID::Tool_VideoReward, 1);
    player->OnInputUseTool();
}

void ButtonToolCell::OnZoomPrankTool(bool isZoom) {
    if (!LevelLookup::Playing()) return;
    Popup::PlaySound("BtnClick");
    CameraManager* camera = CameraManager::Instance();
    if (!camera) return;
    if (!isZoom) return camera->SetZoom(false, false, false);
    // Without a bundle that gives this tool the camera stays as it is.
    PrankToolBundle* bundle = LevelLookup::BundleGiving(itemID);
    if (bundle && bundle->Tf) camera->FollowTarget(bundle->Tf.Get());
}

}  // namespace game
