#include "game/player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/level/CoverObject.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerInventoryBehaviour.h"
#include "game/player/PlayerSkinPrefab.h"
#include "game/ui/SplashScene.h"

namespace game {
namespace {
bool OnLayer(const eng::GameObject& go, int mask) { return eng::LayerMask(static_cast<uint32_t>(mask)).Contains(go.layer()); }
}  // namespace

PlayerInventoryBehaviour* PlayerController::Inventory() {
    if (!playerInventoryBehaviour) playerInventoryBehaviour = eng::Ref<PlayerInventoryBehaviour>(GetComponent<PlayerInventoryBehaviour>());
    return playerInventoryBehaviour.Get();
}

void PlayerController::Init() {}

void PlayerController::PickBundle(PrankToolBundle* toolBundle) {
    if (!toolBundle) return;
    toolBundle->SetPicked(true);
    if (PlayerInventoryBehaviour* inventory = Inventory())
        for (const ToolInfo& t : toolBundle->Tools) inventory->Put(t);
    StartRoutine(*this, PickRoutine(eng::Ref<PrankToolBundle>(toolBundle)));
    GameEventsSystem::OnPlayerEnterPickTool.Invoke(toolBundle);
}

eng::Routine PlayerController::PickRoutine(eng::Ref<PrankToolBundle> bundle) {
    isPicking = true;
    if (bundle) co_yield bundle->RoutineAnimPick(eng::Ref<PlayerController>(this));
    isPicking = false;
    if (PrankToolBundle* picked = bundle.Get()) GameEventsSystem::OnPlayerPickToolSuccess.Invoke(picked);
}

void PlayerController::OnInputUseTool() {
    PrankObjective* obj = currentTriggerObj.Get();
    if (!obj) return;
    currentTools = obj->toolsRequired;
    PlayerInventoryBehaviour* inventory = Inventory();
    if (obj->CanSetup() && inventory && inventory->IsSufficent(currentTools)) {
        setupPlayerRoutine = StartRoutine(*this, SetupWrapper(currentTriggerObj));
        return;
    }
    GameEventsSystem::OnPlayerUseToolFail.Invoke(currentTools, obj);
    StopAnim(kCannedFade);
}

// The tools go only once the set-up has run to its end: an interrupted one keeps them.
eng::Routine PlayerController::SetupWrapper(eng::Ref<PrankObjective> obj) {
    isUsing = true;
    setupTrapRoutine = StartRoutine(*this, obj->RoutinePlayerSetup(eng::Ref<PlayerController>(this)));
    co_yield setupTrapRoutine;
    isUsing = false;
    if (PlayerInventoryBehaviour* inventory = Inventory())
        for (const ToolInfo& t : currentTools) inventory->Take(t);
    if (GameManager* gm = GameManager::Instance()) gm->ScoreSetup(obj.Get());
    if (PrankObjective* done = obj.Get()) GameEventsSystem::OnPlayerUseToolSuccess.Invoke(done);
}

void PlayerController::OnEnemyStartUse(EnemyController* /*e*/, PrankObjective* o) {
    if (!o || o != currentTriggerObj.Get() || o->State() != PrankObjectiveState::Setup) return;
    o->RotatePlayer(*this);
    StopRoutine(setupPlayerRoutine);
    StopRoutine(setupTrapRoutine);
    if (currentAnimInfo) currentAnimInfo->Stop();
    GameEventsSystem::OnPlayerUseToolFail.Invoke(currentTools, o);
    StopAnim(kCannedFade);
    currentTriggerObj = {};
    isUsing = false;
}

void PlayerController::SetHideCover(bool isHideCover, CoverObject* coverObject) {
    IsHideCover = isHideCover;
    curCoverObject = eng::Ref<CoverObject>(coverObject);
    if (PlayerSkinPrefab* s = skin.Get()) s->SetRenderActive(!isHideCover);
}

void PlayerController::OnTriggerEnter(eng::Collider& other) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    eng::GameObject& go = other.gameObject();
    if (OnLayer(go, gm->toolLayer)) EnterToolVolume(go);
    if (OnLayer(go, gm->objectiveLayer)) EnterObjectiveVolume(go);
}

void PlayerController::EnterToolVolume(eng::GameObject& go) {
    if (!SplashScene::isPickTool) return;
    PrankToolBundle* bundle = go.GetComponent<PrankToolBundle>();
    if (bundle && !bundle->isPicked() && !bundle->Tools.empty()) PickBundle(bundle);
}

void PlayerController::EnterObjectiveVolume(eng::GameObject& go) {
    PrankObjective* obj = go.GetComponent<PrankObjective>();
    if (isUsing || !obj || !obj->CanSetup()) return;
    currentTriggerObj = eng::Ref<PrankObjective>(obj);
    PlayerInventoryBehaviour* inventory = Inventory();
    const bool sufficient = inventory && inventory->IsSufficent(obj->toolsRequired);
    GameEventsSystem::OnPlayerEnterUseTool.Invoke(obj, inventory ? inventory->GetInfo(*obj) : obj->toolsRequired,
                                                  sufficient);
    if (sufficient) OnInputUseTool();
}

}  // namespace game
