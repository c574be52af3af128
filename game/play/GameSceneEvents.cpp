// The game scene's reactions to the hub: which controls and panels each moment of a level shows.
#include <functional>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/OvoExtensions.h"
#include "game/core/WaitForSecondCache.h"
#include "game/data/BoosterManager.h"
#include "game/data/ItemIDNames.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameScene.h"
#include "game/play/LevelCreator.h"
#include "game/play/LevelInfo.h"
#include "game/ui/PopupGameWin.h"
#include "game/ui/PopupManager.h"
#include "game/ui/hud/BoosterButton.h"

namespace game {
namespace {

template <typename T>
void SetShown(const eng::Ref<T>& ref, bool shown) {
    if (T* c = ref.Get()) c->gameObject().SetActive(shown);
}

// Shows the first tools.size() cells, each naming its tool and count, and hides the rest.
void FillCells(const std::vector<eng::Ref<eng::RectTransform>>& cells, const std::vector<ToolInfo>& tools) {
    for (size_t i = 0; i < cells.size(); ++i) {
        eng::RectTransform* cell = cells[i].Get();
        if (!cell) continue;
        cell->gameObject().SetActive(i < tools.size());
        if (i >= tools.size()) continue;
        if (auto* label = cell->gameObject().GetComponentInChildren<eng::Text>(true))
            label->text = fmt::format("{} x{}", EnumUtil::Name(tools[i].itemID), tools[i].count);
    }
    if (tools.size() > cells.size())
        eng::Log::Warning("The tool panel has {} cells for {} tools", cells.size(), tools.size());
}

void Reveal(const eng::Ref<eng::RectTransform>& panel) {
    if (eng::RectTransform* p = panel.Get()) OvoExtensions::AnimReveal(*p, GameScene::kPanelAnim);
}

void Disappear(const eng::Ref<eng::RectTransform>& panel) {
    if (eng::RectTransform* p = panel.Get()) OvoExtensions::AnimDisappear(*p, GameScene::kPanelAnim);
}

// Opens an end popup by id; the popup manager names a popup whose file is missing.
template <typename T = Popup>
void OpenEndPopup(PopupID id, std::function<void(T&)> fill = nullptr) {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) {
        eng::Log::Error("{}: no popup manager to open it", PopupName(id));
        return;
    }
    popups->OpenPopup<T>(id, std::move(fill));
}

}  // namespace

#define GAME_SCENE_EVENTS(X)                                 \
    X(OnEndWarmup, OnEndWarmup)                              \
    X(OnToggleAdsAndUI, OnToggleAdsAndUI)                    \
    X(OnPlayerPickToolSuccess, OnPlayerPickToolSuccess)      \
    X(OnPlayerUseToolSuccess, OnPlayerUseToolSuccess)        \
    X(OnPlayerEnterPickTool, OnPlayerEnterPickTool)          \
    X(OnPlayerExitPickTool, OnPlayerExitPickTool)            \
    X(OnPlayerEnterUseTool, OnPlayerEnterUseTool)            \
    X(OnPlayerExitUseTool, OnPlayerExitUseTool)              \
    X(OnEnemyStartFix, OnEnemyStartFix)                      \
    X(OnPlayerHasBeenCaught, OnPlayerHasBeenCaught)          \
    X(OnGameOver, OnGameOver)                                \
    X(OnEnemySurprise, OnEnemySurprise)                      \
    X(OnCameraSetZoom, OnCameraSetZoom)                      \
    X(OnPlayerUseToolFail, OnPlayerUseToolFail)              \
    X(OnPlayerBeginGameMoving, OnPlayerBeginGameMoving)      \
    X(OnDeviceOrientChange, OnDeviceOrientChange)            \
    X(OnEndTutorial, OnEndTutorial)

void GameScene::Subscribe() {
#define GAME_SCENE_ADD(event, method) GameEventsSystem::event.AddListener(this, &GameScene::method);
    GAME_SCENE_EVENTS(GAME_SCENE_ADD)
#undef GAME_SCENE_ADD
}

void GameScene::Unsubscribe() {
#define GAME_SCENE_REMOVE(event, method) GameEventsSystem::event.RemoveListener(this, &GameScene::method);
    GAME_SCENE_EVENTS(GAME_SCENE_REMOVE)
#undef GAME_SCENE_REMOVE
}

void GameScene::OnEndWarmup() {
    ActiveUI(true);
    SetShown(tgl_scope, true);
    SetShown(img_HintMove, !isBeginGameMoving && PlayingLevel() < 3);
    ShowLevelLabel();
}

// The label pops in, stays two seconds, then swings away.
void GameScene::ShowLevelLabel() {
    eng::Text* label = tmp_level.Get();
    if (!label) return;
    label->gameObject().SetActive(true);
    label->transform().SetLocalScale(glm::vec3(1.f));
    const eng::Ref<eng::Text> ref(label);
    eng::Tweens::Scale(label->transform(), 0.f, 1.f)
        ->SetEase(eng::Ease::InBack)
        .SetDelay(2.f)
        .SetTarget(*label)
        .OnComplete([ref] {
            if (ref) ref->gameObject().SetActive(false);
        });
}

// The first level's tutorial ends with a taste of invisibility for free; the level waits for the tap.
void GameScene::OnEndTutorial() {
    if (PlayingLevel() != 0) return;
    if (BoosterButton* booster = btnBooster.Get()) booster->Show(ItemID::InvisibleMan, kBoosterOfferSeconds, true);
}

// Later levels offer a booster for a video on the first move; the stick reports that move once a
// level, and a repeated report must not bring a spent offer back.
void GameScene::OnPlayerBeginGameMoving() {
    const bool firstMove = !isBeginGameMoving;
    isBeginGameMoving = true;
    SetShown(img_HintMove, false);
    BoosterButton* booster = btnBooster.Get();
    const ItemID offer = BoosterForFirstMove(PlayingLevel());
    if (booster && firstMove && offer != ItemID::None) booster->Show(offer, kBoosterOfferSeconds, false);
}

ItemID GameScene::BoosterForFirstMove(int level) {
    if (level < 1) return ItemID::None;
    if (level == 1) return ItemID::Haste;
    const BoosterManager* catalogue = BoosterManager::Instance();
    const std::optional<std::vector<ItemID>> ids = catalogue ? catalogue->GetActiveBoosterIds() : std::nullopt;
    if (!ids || ids->empty()) return ItemID::None;
    // Taken in turn by level rather than from the shared random stream, so offering a booster does
    // not change what a seeded run (a replay, the autopilot) draws afterwards.
    return (*ids)[static_cast<size_t>(level) % ids->size()];
}

void GameScene::OnPlayerUseToolFail(const std::vector<ToolInfo>&, PrankObjective*) { SetEnableControl(true); }

void GameScene::OnEnemyStartFix(EnemyController*, Item*) { SetEnableControl(true); }

// A coin trap is a reward the player keeps playing through; any other trap is a cut-scene.
void GameScene::OnEnemySurprise(EnemyController*, PrankObjective* target) {
    if (target && target->IsCurrencyTrap()) return;
    SetEnableControl(false);
    SetShown(tgl_scope, false);
}

void GameScene::OnPlayerEnterPickTool(PrankToolBundle* bundle) {
    FillCells(buttonsPickTool, bundle ? bundle->Tools : std::vector<ToolInfo>{});
    Reveal(rct_ToolPick);
}

void GameScene::OnPlayerExitPickTool() { Disappear(rct_ToolPick); }

void GameScene::OnPlayerPickToolSuccess(PrankToolBundle*) { Disappear(rct_ToolPick); }

void GameScene::OnPlayerEnterUseTool(PrankObjective*, const std::vector<ToolInfo>& tools, bool) {
    FillCells(buttonsUseTool, tools);
    Reveal(rct_ToolUse);
}

void GameScene::OnPlayerExitUseTool(PrankObjective*) { Disappear(rct_ToolUse); }

void GameScene::OnPlayerUseToolSuccess(PrankObjective*) { Disappear(rct_ToolUse); }

void GameScene::OnPlayerHasBeenCaught(EnemyController*, PlayerController*) {
    SetEnableControl(false);
    if (eng::CanvasGroup* group = can_UI_toggle.Get()) group->alpha = 0.f;
    HideSkipAndScope();
}

void GameScene::OnCameraSetZoom(bool zoom) {
    SetEnableControl(!zoom);
    if (eng::CanvasGroup* group = can_UI_toggle.Get()) group->alpha = zoom ? 0.f : 1.f;
    SetShown(btn_SkipAnim, false);
    if (!zoom) {
        SetShown(tgl_scope, true);
        if (eng::Toggle* scope = tgl_scope.Get(); scope && scope->isOn) scope->SetIsOn(false);
    }
    ActiveUI(!zoom);
}

void GameScene::OnGameOver(bool win) {
    if (PopupManager* popups = PopupManager::Instance()) popups->CloseCurrentPopup();
    SetEnableControl(false);
    HideSkipAndScope();
    if (win)
        eng::StartRoutine(*this, OpenWinPopupLater());
    else
        OpenEndPopup(PopupID::PopupGameLose);
}

// The win popup learns the level's route from the record the level was built from: a mini-game
// level hands over to its own scene when the player goes on.
eng::Routine GameScene::OpenWinPopupLater() {
    co_yield WaitForSecondCache::GetWFSCache(kWinPopupDelay);
    const LevelCreator* creator = LevelCreator::Instance();
    const LevelInfo* record = creator ? creator->curLevelInfo : nullptr;
    const LevelRoute route = record ? LevelRoute{record->isMiniGame, record->gameScene} : LevelRoute{};
    OpenEndPopup<PopupGameWin>(PopupID::PopupGameWin, [route](PopupGameWin& win) {
        win.SetIsMiniGame(false);
        win.curLevelInfo = route;
    });
}

void GameScene::OnDeviceOrientChange(Orient orient) {
    if (eng::Canvas* scaler = canScaler_UI.Get())
        scaler->referenceResolution = orient == Orient::Landscape ? glm::vec2(2400.f, 720.f) : glm::vec2(1280.f, 720.f);
}

void GameScene::HideSkipAndScope() {
    SetShown(btn_SkipAnim, false);
    SetShown(tgl_scope, false);
}

}  // namespace game
