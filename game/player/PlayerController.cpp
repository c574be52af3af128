/*
 * Turns stick input, trigger contacts and hub events into walking, tool picks, trap set-ups and
 * boosters. Init comes first, since Update does nothing until it has set isDoneSetup. Trigger
 * volumes lead to PickBundle or OnInputUseTool, which start routines, and isPicking and isUsing
 * hold the player still while those run. Motion reaches the mover, the walk blend and the body
 * through SetSmoothInputMovement alone. Stopping a routine skips whatever follows its yield, so
 * the code that stops one also resets its flag, as OnEnemyStartUse and OnPlayerHasBeenCaught do.
 */
#include "game/player/PlayerController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/ObjectPoolManager.h"
#include "game/data/GameAssetsManager.h"
#include "game/enemies/EnemyController.h"
#include "game/data/ItemManager.h"
#include "game/data/SettingManager.h"
#include "game/data/UserData.h"
#include "game/level/CoverObject.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/play/GameScene.h"
#include "game/player/GhostEffectUpdater.h"
#include "game/player/PlayerIndicator.h"
#include "game/player/PlayerInventoryBehaviour.h"
#include "game/player/PlayerMovementBehaviour.h"
#include "game/player/PlayerSkinPrefab.h"
#include "game/ui/AudioManager.h"
#include "game/ui/SplashScene.h"

namespace game {
namespace {
bool OnLayer(const eng::GameObject& go, int mask) { return eng::LayerMask(static_cast<uint32_t>(mask)).Contains(go.layer()); }

// The skin's progress toward the skin being earned from which he already wears it.
constexpr int kWearProgressionSkinAt = 80;

// An effect of the asset catalogue hung on `parent` for good (boosters last the level).
void SpawnOn(eng::Ref<eng::GameObject> GameAssetsManager::*effect, eng::Transform* parent) {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    eng::GameObject* original = assets ? (assets->*effect).Get() : nullptr;
    if (original && parent) ObjectPoolManager::Spawn(original, parent);
}

// The pointer to member lets the caller name a catalogue field without fetching the catalogue. The
// result is null when there is no catalogue or the field is empty, so callers that use the effect
// test it first.
eng::GameObject* SpawnAt(eng::Ref<eng::GameObject> GameAssetsManager::*effect, const glm::vec3& at, float duration) {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    eng::GameObject* original = assets ? (assets->*effect).Get() : nullptr;
    return original ? ObjectPoolManager::Spawn(original, at, glm::quat(1.f, 0.f, 0.f, 0.f), duration) : nullptr;
}

// Without a game manager the answer is no, so Update leaves the player where he stands.
bool Playing() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->state() == GameManager::GameState::Playing;
}
}  // namespace

// The order matters: CollectMaterials reads the skin that LoadSkin has just put on, and the
// bundles are picked only after the inventory has been set up, because PickBundle puts their tools
// straight into it.
void PlayerController::Init(std::span<const eng::Ref<PrankToolBundle>> levelBundles) {
    isCaught = false;
    LoadSkin();
    CollectMaterials();
    if (PlayerMovementBehaviour* mover = Mover()) mover->SetupBehaviour(this);
    if (PlayerInventoryBehaviour* inventory = Inventory()) inventory->SetupBehaviour(this);
    Subscribe();
    if (!SplashScene::isPickTool)
        for (const eng::Ref<PrankToolBundle>& bundle : levelBundles) PickBundle(bundle.Get());
    isDoneSetup = true;
    curCoverObject = {};
}

void PlayerController::LoadSkin() {
    const UserData* user = UserData::Instance();
    if (ItemManager* items = user ? user->itemManager.Get() : nullptr; items && items->itemData) {
        const ItemData& data = *items->itemData;
        // Progress 79 still gives the skin in use, 80 the one being earned. Without user data or
        // item data skinID keeps its value, and the base class loads that.
        skinID = data.progressionSkin >= kWearProgressionSkinAt ? items->ProgressionSkinId() : data.usingSkin;
    }
    BaseAnimation::LoadSkin();
}

void PlayerController::ForceLoadSkin() {
    BaseAnimation::LoadSkin();
    CollectMaterials();
}

// Has to run again after each skin load, or the invisibility fade would work on the renderers of
// the former skin. Clearing first keeps a repeated call from listing a renderer twice. Renderers
// disabled at this moment are left out and so take no part in the fade.
void PlayerController::CollectMaterials() {
    materialInstances.clear();
    const PlayerSkinPrefab* s = skin.Get();
    if (!s) return;
    for (eng::MeshRenderer* r : s->gameObject().GetComponentsInChildren<eng::MeshRenderer>())
        if (r->enabled()) materialInstances.emplace_back(r);
}

void PlayerController::Subscribe() {
    // A second Init must not add the handlers again: with two booster handlers a single FastMove
    // would double the speed twice, to four times the normal value.
    if (subscribed) return;
    subscribed = true;
    GameEventsSystem::OnPlayerHasBeenCaught.AddListener(this, &PlayerController::OnPlayerHasBeenCaught);
    GameEventsSystem::OnPlayerBeFear.AddListener(this, &PlayerController::OnPlayerBeFear);
    GameEventsSystem::OnSkipAnim.AddListener(this, &PlayerController::OnSkipAnim);
    GameEventsSystem::OnGameOver.AddListener(this, &PlayerController::OnGameOver);
    GameEventsSystem::OnPlayerActiveBooster.AddListener(this, &PlayerController::OnPlayerActiveBooster);
}

// The other subscriptions end with the hub; capture can be raised while this player is going.
void PlayerController::OnDestroy() {
    if (subscribed) GameEventsSystem::OnPlayerHasBeenCaught.RemoveListener(this, &PlayerController::OnPlayerHasBeenCaught);
}

void PlayerController::IsKinematic(bool kinematic) {
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) body->isKinematic = kinematic;
}

float PlayerController::AnimStartSetup(AnimationInfo* info) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("SetupTrap");
    // The returned duration shrinks with the fast-hand booster: a base of 3 s times 0.3333 gives
    // about 1 s. The multiplier is 1 until the booster is used.
    return BaseAnimation::AnimStartSetup(info) * setupTrapMultiplier;
}

PlayerMovementBehaviour* PlayerController::Mover() {
    // The component is looked up until it is found and then cached. A failed lookup is not
    // remembered, so a mover added later is still picked up.
    if (!playerMovementBehaviour) playerMovementBehaviour = eng::Ref<PlayerMovementBehaviour>(GetComponent<PlayerMovementBehaviour>());
    return playerMovementBehaviour.Get();
}

// Easing towards the stick gives the start and the stop of a walk their weight; a pick or a
// set-up stops him dead.
void PlayerController::Update() {
    if (!isDoneSetup || isCaught || !Playing()) return;
    if (isUsing || isPicking) {
        SetSmoothInputMovement(glm::vec3(0.f));
        return;
    }
    // The step is the share of the remaining gap closed in this frame. With a smoothing speed of
    // 10 and a 0.02 s frame it is 0.2, so a full push of the stick goes 0, 0.2, 0.36 and so on.
    // The clamp stops a long frame from overshooting: 0.5 s would give 5 and is cut to 1, which
    // lands exactly on the raw input.
    const float t = std::clamp(eng::Time::deltaTime() * movementSmoothingSpeed, 0.f, 1.f);
    SetSmoothInputMovement(glm::mix(smoothInputMovement, rawInputMovement, t));
}

void PlayerController::SetSmoothInputMovement(glm::vec3 value) {
    // CanMove is applied before the comparison, so switching it off halts a walking player at the
    // next call, while repeated calls on a halted one return early and leave the mover, animation
    // and body alone.
    if (!CanMove) value = glm::vec3(0.f);
    if (value == smoothInputMovement) return;
    smoothInputMovement = value;
    if (PlayerMovementBehaviour* mover = Mover()) mover->UpdateMovementData(value);
    AnimMovement(glm::length(value));
    IsKinematic(value == glm::vec3(0.f));
}

PlayerInventoryBehaviour* PlayerController::Inventory() {
    if (!playerInventoryBehaviour) playerInventoryBehaviour = eng::Ref<PlayerInventoryBehaviour>(GetComponent<PlayerInventoryBehaviour>());
    return playerInventoryBehaviour.Get();
}

// The tools are in the inventory as soon as this returns, while the pick animation may still be
// running. Marking the bundle first makes EnterToolVolume refuse it from then on, so its tools
// cannot be added twice by walking in again.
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
    // The bundle may be destroyed during the wait, so it is fetched from the reference again. A
    // capture during the pick stops the routine before this point: the tools stay with the player,
    // but success is not announced.
    if (PrankToolBundle* picked = bundle.Get()) GameEventsSystem::OnPlayerPickToolSuccess.Invoke(picked);
}

void PlayerController::OnInputUseTool() {
    PrankObjective* obj = currentTriggerObj.Get();
    if (!obj) return;
    // Copied before the checks because three places need the list later: the failure event below,
    // the removal of tools in SetupWrapper and the failure event in OnEnemyStartUse.
    currentTools = obj->toolsRequired;
    PlayerInventoryBehaviour* inventory = Inventory();
    // EnterObjectiveVolume has made the same checks, but this method is public and can be called
    // later, when the target's state or the inventory may have changed.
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
    SetSmoothInputMovement(glm::vec3(0.f));
    // The target's own routine is kept in a separate handle so that OnEnemyStartUse can stop both
    // it and this wrapper. Stopping them leaves the lines after the yield unrun, which is why no
    // tools are taken, no score is given and isUsing has to be cleared by the one who stops them.
    setupTrapRoutine = StartRoutine(*this, obj->RoutinePlayerSetup(eng::Ref<PlayerController>(this)));
    co_yield setupTrapRoutine;
    isUsing = false;
    if (PlayerInventoryBehaviour* inventory = Inventory())
        for (const ToolInfo& t : currentTools) inventory->Take(t);
    if (GameManager* gm = GameManager::Instance()) gm->ScoreSetup(obj.Get());
    if (PrankObjective* done = obj.Get()) GameEventsSystem::OnPlayerUseToolSuccess.Invoke(done);
    const UserData* user = UserData::Instance();
    const SettingManager* settings = user ? user->settingManager.Get() : nullptr;
    if (settings && settings->enableVibrate()) eng::Platform::Vibrate();
}

void PlayerController::OnEnemyStartUse(EnemyController* /*e*/, PrankObjective* o) {
    // Only a set-up in progress on this very target is broken off. An enemy using another target,
    // or this one in a different state, changes nothing for the player.
    if (!o || o != currentTriggerObj.Get() || o->State() != PrankObjectiveState::Setup) return;
    o->RotatePlayer(*this);
    StopRoutine(setupPlayerRoutine);
    StopRoutine(setupTrapRoutine);
    if (currentAnimInfo) currentAnimInfo->Stop();
    GameEventsSystem::OnPlayerUseToolFail.Invoke(currentTools, o);
    StopAnim(kCannedFade);
    // Cleared after the failure event. From here on, leaving the volume is ignored by
    // ExitObjectiveVolume, and within this class only a new entry into a target's volume sets it
    // again.
    currentTriggerObj = {};
    isUsing = false;
}

void PlayerController::SetHideCover(bool isHideCover, CoverObject* coverObject) {
    IsHideCover = isHideCover;
    curCoverObject = eng::Ref<CoverObject>(coverObject);
    // Only the model's rendering is switched; the player object stays active and keeps updating.
    // The indicator line takes the opposite state, so it marks him while the model is not drawn.
    if (PlayerSkinPrefab* s = skin.Get()) s->SetRenderActive(!isHideCover);
    if (PlayerIndicator* indicator = PlayerIndicator::Instance()) indicator->SetActive(isHideCover);
}

void PlayerController::OnTriggerEnter(eng::Collider& other) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    eng::GameObject& go = other.gameObject();
    if (OnLayer(go, gm->toolLayer)) EnterToolVolume(go);
    if (OnLayer(go, gm->objectiveLayer)) EnterObjectiveVolume(go);
}

void PlayerController::EnterToolVolume(eng::GameObject& go) {
    // When tools are not picked by walking, Init has already taken the level's bundles, so contact
    // with one means nothing here.
    if (!SplashScene::isPickTool) return;
    PrankToolBundle* bundle = go.GetComponent<PrankToolBundle>();
    if (!bundle || bundle->isPicked() || bundle->Tools.empty()) return;
    currentTriggerTool = eng::Ref<PrankToolBundle>(bundle);
    PickBundle(bundle);
}

void PlayerController::OnTriggerExit(eng::Collider& other) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    eng::GameObject& go = other.gameObject();
    if (OnLayer(go, gm->toolLayer)) ExitToolVolume(go);
    if (OnLayer(go, gm->objectiveLayer)) ExitObjectiveVolume(go);
}

void PlayerController::ExitToolVolume(eng::GameObject& go) {
    const PrankToolBundle* bundle = go.GetComponent<PrankToolBundle>();
    if (!bundle || bundle != currentTriggerTool.Get() || bundle->isPicked()) return;
    currentTriggerTool = {};
    GameEventsSystem::OnPlayerExitPickTool.Invoke();
}

// A set-up poses the skin on the target; walking away from a target not being set puts it back.
void PlayerController::ExitObjectiveVolume(eng::GameObject& go) {
    PrankObjective* obj = go.GetComponent<PrankObjective>();
    if (!obj || obj != currentTriggerObj.Get()) return;
    // In these two states the skin keeps the pose the set-up gave it, and no exit is announced.
    if (obj->State() == PrankObjectiveState::Ready || obj->State() == PrankObjectiveState::Setup) return;
    GameEventsSystem::OnPlayerExitUseTool.Invoke(obj);
    if (PlayerSkinPrefab* s = skin.Get()) {
        s->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        s->transform().SetLocalPosition(glm::vec3(0.f));
    }
}

void PlayerController::EnterObjectiveVolume(eng::GameObject& go) {
    PrankObjective* obj = go.GetComponent<PrankObjective>();
    // While a set-up runs, currentTriggerObj must keep pointing at its target, since
    // OnEnemyStartUse compares against it; brushing a second target is therefore ignored.
    if (isUsing || !obj || !obj->CanSetup()) return;
    currentTriggerObj = eng::Ref<PrankObjective>(obj);
    PlayerInventoryBehaviour* inventory = Inventory();
    const bool sufficient = inventory && inventory->IsSufficent(obj->toolsRequired);
    // The entry is announced even when tools are lacking, with the flag telling listeners which
    // case it is. With no inventory the bare requirements are passed and the flag is false. The
    // set-up starts after the announcement, so listeners hear of the target before any result.
    GameEventsSystem::OnPlayerEnterUseTool.Invoke(obj, inventory ? inventory->GetInfo(*obj) : obj->toolsRequired,
                                                  sufficient);
    if (sufficient) OnInputUseTool();
}

void PlayerController::OnPlayerHasBeenCaught(EnemyController* enemy, PlayerController* player) {
    // The hub calls every subscribed player, so each one filters for himself.
    if (player != this) return;
    // The pick, the set-up wrapper and the target's set-up all run on the player: they end here,
    // so their flags are cleared with them.
    eng::StopAllRoutines(*this);
    isCaught = true;
    isUsing = isPicking = false;
    rawInputMovement = glm::vec3(0.f);
    SetSmoothInputMovement(glm::vec3(0.f));
    movementSmoothingSpeed = 0.f;
    if (!enemy) return;
    RotateToObj(enemy->transform());
    // A turn the mover asked of the body in the last step would otherwise undo this one.
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) body->MoveRotation(transform().rotation());
}

void PlayerController::OnPlayerBeFear(EnemyController* /*enemy*/, PlayerController* player) {
    if (player == this) AnimStartFear();
}

void PlayerController::OnGameOver(bool win) {
    if (win) {
        transform().SetRotation(eng::Transform::LookRotation(glm::vec3(0.f, 0.f, -1.f)));
        AnimStartWin();
        if (eng::GameObject* effect = SpawnAt(&GameAssetsManager::EffectWin, GetPos(), -1.f))
            for (eng::ParticleSystem* ps : effect->GetComponentsInChildren<eng::ParticleSystem>()) ps->Play();
    }
    // Brings an invisible player back into view on a win or a loss, and does nothing when he is
    // already visible. The booster's countdown may still finish later; its own call then finds
    // nothing to change.
    TransitInvisible(false, kGameOverFade);
}

void PlayerController::OnPlayerActiveBooster(PlayerController* player, ItemID item) {
    if (player != this) return;
    switch (item) {
        case ItemID::FastMove: ActivateFastMove(); break;
        case ItemID::FastHand: ActivateFastHand(); break;
        case ItemID::InvisibleMan: ActivateInvisible(); break;
        case ItemID::Haste:
            ActivateFastMove();
            ActivateFastHand();
            break;
        default: break;
    }
}

void PlayerController::ActivateFastMove() {
    // The factor applies to the current speed, so uses add up: FastMove followed by Haste gives
    // four times the starting speed. The hand booster assigns fixed values instead, so repeating
    // it changes nothing.
    if (PlayerMovementBehaviour* mover = Mover()) mover->movementSpeed *= 2.f;
    GhostEffectUpdater* ghost = GetComponent<GhostEffectUpdater>();
    if (!ghost) ghost = &gameObject().AddComponent<GhostEffectUpdater>();
    ghost->Init(this);
    if (const PlayerSkinPrefab* s = skin.Get()) SpawnOn(&GameAssetsManager::EffectFastMove, s->Hips.Get());
}

void PlayerController::ActivateFastHand() {
    setupTrapMultiplier = kFastHandMultiplier;
    // The clip speed of 3 matches the 0.3333 multiplier, so the set-up animation still ends
    // together with the shortened duration.
    if (eng::Animator* animator = anim.Get()) animator->SetFloat(kSetupClipSpeed, kFastHandClipSpeed);
    if (const PlayerSkinPrefab* s = skin.Get()) {
        SpawnOn(&GameAssetsManager::EffectFastHand, s->LeftHand.Get());
        SpawnOn(&GameAssetsManager::EffectFastHand, s->RightHand.Get());
    }
}

// The countdown runs on the game manager, so a capture (which stops the player's own routines)
// still brings him back into view.
void PlayerController::ActivateInvisible() {
    TransitInvisible(true, kInvisibleFade);
    // A second use while already invisible skips the fade but replaces the countdown, so the full
    // 30 s start again instead of the first countdown ending the effect early.
    StopRoutine(invisibleRoutine);
    eng::Component* host = GameManager::Instance();
    invisibleRoutine = StartRoutine(host ? *host : static_cast<eng::Component&>(*this),
                                    EndInvisible(eng::Ref<PlayerController>(this)));
}

// Static, with the player passed as a reference, because the routine can outlive him on the game
// manager; a destroyed player is then simply skipped.
eng::Routine PlayerController::EndInvisible(eng::Ref<PlayerController> player) {
    // The booster button shows the same countdown.
    if (GameScene* scene = GameScene::Instance()) scene->StartCooldown(kInvisibleSeconds);
    co_yield eng::WaitForSeconds(kInvisibleSeconds);
    if (PlayerController* p = player.Get()) p->TransitInvisible(false, kInvisibleFade);
}

void PlayerController::TransitInvisible(bool isInvis, float duration) {
    if (isInvis == IsHideInvis) return;
    // The flag flips at once while the materials take `duration` to follow. With the booster he
    // counts as hidden from the start of the 3 s fade-out, and as visible again from the start of
    // the fade back at 30 s.
    IsHideInvis = isInvis;
    const PlayerSkinPrefab* s = skin.Get();
    const eng::Transform* hips = s ? s->Hips.Get() : nullptr;
    SpawnAt(&GameAssetsManager::EffectTangHinh, hips ? hips->position() : GetPos(), duration);
    const float target = isInvis ? 1.f : 0.f;
    for (const eng::Ref<eng::MeshRenderer>& ref : materialInstances) {
        eng::MeshRenderer* r = ref.Get();
        if (!r) continue;
        eng::Material& m = r->material();
        // Ends an earlier fade of this material, found by the id set below, so that two tweens
        // never write the same property. The new one starts from the current value: a fade
        // interrupted at 0.4 runs back from 0.4 to 0 without a jump.
        eng::Tweens::Kill(&m);
        if (duration <= 0.f) {
            m.SetFloat(kInvisibleProperty, target);
            continue;
        }
        // The callback holds the reference rather than the renderer itself, because the skin can
        // be replaced or destroyed before the fade ends.
        eng::Tweens::Value(m.GetFloat(kInvisibleProperty), target, duration, [ref](float v) {
            if (eng::MeshRenderer* alive = ref.Get()) alive->material().SetFloat(kInvisibleProperty, v);
        })->SetId(&m).SetTarget(*r);
    }
}

}  // namespace game
