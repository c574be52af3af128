/*
 * Tells the component registry which HUD classes exist and which of their members can be reached
 * by name. Each entry pairs a type name with a list of field names and member pointers.
 * RegisterHudComponents is the single entry point; it calls RegisterBoosters for the booster and
 * tool button classes and then adds the remaining HUD pieces itself. No component is created here.
 */
#include "game/ui/hud/HudComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/UI_EnemyState.h"
#include "game/ui/UI_TrapSetupProgressBar.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/hud/BoosterCell.h"
#include "game/ui/hud/ButtonToolCell.h"
#include "game/ui/hud/ItemCell.h"
#include "game/ui/hud/PopupBoosterIngame.h"
#include "game/ui/hud/UI_PlayerState.h"
#include "game/ui/hud/UI_PrankList.h"
#include "game/ui/hud/UI_PrankObjectiveProgress.h"
#include "game/ui/hud/UI_PrankToolPicked.h"
#include "game/ui/hud/UI_PrankToolInfoCell.h"

namespace game {
namespace {

// The key strings are separate from the C++ names: renaming a member breaks the build at its
// pointer, but a changed or misspelt key still compiles. Keep a key as it is when renaming the
// member behind it. State that belongs to a running offer, such as BoosterButton's itemID and
// isFree, is left out because Show sets it.
void RegisterBoosters(eng::ComponentRegistry& registry) {
    registry.Register<BoosterButton>("BoosterButton", [](auto& f) {
        f.Field("img_bg", &BoosterButton::img_bg)
            .Field("btn", &BoosterButton::btn)
            .Field("icon", &BoosterButton::icon)
            .Field("progress", &BoosterButton::progress)
            .Field("img_vid", &BoosterButton::img_vid)
            .Field("rct_FreeHighlight", &BoosterButton::rct_FreeHighlight);
    });
    registry.Register<BoosterCell>("BoosterCell", [](auto& f) {
        // A registered rarity is just a starting value, since BoosterCell::Init overwrites it with
        // that of the booster shown. The booster data itself is not listed, as Init supplies it.
        f.Field("rarity", &BoosterCell::rarity)
            .Field("btn_Purchase", &BoosterCell::btn_Purchase)
            .Field("btn_video", &BoosterCell::btn_video)
            .Field("tmp_name", &BoosterCell::tmp_name)
            .Field("img_icon", &BoosterCell::img_icon)
            .Field("tmp_price", &BoosterCell::tmp_price)
            .Field("img_card_bg", &BoosterCell::img_card_bg);
    });
    // The tool id has no entry here: SetInfoUse assigns it while the game runs.
    registry.Register<ButtonToolCell>("ButtonToolCell", [](auto& f) {
        f.Field("img_Icon", &ButtonToolCell::img_Icon).Field("btn_PickTool", &ButtonToolCell::btn_PickTool);
    });
    registry.Register<PopupBoosterIngame>("PopupBoosterIngame", [](auto& f) {
        // The first three fields belong to the base class Popup and are listed again in this
        // entry, so a field added to Popup that this popup needs must be added here as well.
        f.Field("popupID", &Popup::popupID)
            .Field("isPopupGameWin", &Popup::isPopupGameWin)
            .Field("rootBaseSize", &Popup::rootBaseSize)
            .Field("Cells", &PopupBoosterIngame::Cells)
            .Field("btn_continue", &PopupBoosterIngame::btn_continue)
            .Field("btn_rewardCoin", &PopupBoosterIngame::btn_rewardCoin)
            .Field("tr_btnRw", &PopupBoosterIngame::tr_btnRw)
            .Field("tmp_continue", &PopupBoosterIngame::tmp_continue)
            .Field("tmp_curMoney", &PopupBoosterIngame::tmp_curMoney);
    });
}

}  // namespace

// A new HUD component needs its own entry here or in RegisterBoosters, and its header among the
// includes, because the member pointers require the complete class.
void RegisterHudComponents(eng::ComponentRegistry& registry) {
    RegisterBoosters(registry);
    registry.Register<ItemCell>("ItemCell", [](auto& f) { f.Field("icon", &ItemCell::icon); });
    registry.Register<UI_PrankToolInfoCell>("UI_PrankToolInfoCell", [](auto& f) {
        // The icon is inherited, so its pointer is taken from ItemCell, while the other two
        // members are the cell's own.
        f.Field("icon", &ItemCell::icon)
            .Field("customButton", &UI_PrankToolInfoCell::customButton)
            .Field("objTick", &UI_PrankToolInfoCell::objTick);
    });
    registry.Register<UI_PrankList>("UI_PrankList", [](auto& f) { f.Field("toolCells", &UI_PrankList::toolCells); });
    registry.Register<UI_PrankToolPicked>("UI_PrankToolPicked", [](auto& f) {
        f.Field("cells", &UI_PrankToolPicked::cells).Field("txtCounts", &UI_PrankToolPicked::txtCounts);
    });
    registry.Register<UI_PrankObjectiveProgress>("UI_PrankObjectiveProgress", [](auto& f) {
        f.Field("txtProgress", &UI_PrankObjectiveProgress::txtProgress)
            .Field("imgProgress", &UI_PrankObjectiveProgress::imgProgress);
    });
    registry.Register<UI_EnemyState>("UI_EnemyState", [](auto& f) {
        // The key angryPaticle repeats the member's spelling exactly; anything that looks the
        // field up must use that same spelling.
        f.Field("customButton", &UI_EnemyState::customButton)
            .Field("imgTask", &UI_EnemyState::imgTask)
            .Field("angryBar", &UI_EnemyState::angryBar)
            .Field("iconEnemy", &UI_EnemyState::iconEnemy)
            .Field("angryPaticle", &UI_EnemyState::angryPaticle)
            .Field("rct_Line", &UI_EnemyState::rct_Line)
            .Field("rct_Target", &UI_EnemyState::rct_Target);
    });
    registry.Register<UI_PlayerState>("UI_PlayerState", [](auto& f) {
        f.Field("can_root", &UI_PlayerState::can_root)
            .Field("iconPlayer", &UI_PlayerState::iconPlayer)
            .Field("talkBubble", &UI_PlayerState::talkBubble)
            .Field("txtTalk", &UI_PlayerState::txtTalk);
    });
    registry.Register<UI_TrapSetupProgressBar>("UI_TrapSetupProgressBar", [](auto& f) {
        f.Field("objProgress", &UI_TrapSetupProgressBar::objProgress)
            .Field("progress", &UI_TrapSetupProgressBar::progress)
            .Field("txtProgress", &UI_TrapSetupProgressBar::txtProgress)
            .Field("parentRectTransform", &UI_TrapSetupProgressBar::parentRectTransform);
    });
}

}  // namespace game
