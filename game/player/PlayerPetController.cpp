/*
 * Sets up a pet as owned or on trial, then offers the enemy and the guard dog to the inherited
 * detection every frame, with the hooks here deciding whether to look and which reaction to call.
 * The layer shows the pet's standing: the tool layer while it waits, the pet layer once it is
 * owned or has joined. Two flags gate the work: isInit lets Update look, and isUnlocked keeps a
 * joined pet from being started again. Being caught and the end of the game both stop it through
 * the event hub.
 */
#include "game/player/PlayerPetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerNames.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyPetController.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {
void PlayerPetController::Init() {
    BaseBotAnimation::Init();
    // A negative result means the project has no layer of that name, and the default number stays.
    if (const int layer = eng::LayerNames::NameToLayer("PlayerPet"); layer >= 0) petLayer = layer;
    if (const int layer = eng::LayerNames::NameToLayer("Tool"); layer >= 0) toolLayer = layer;
    Subscribe();
    isUnlocked = IsOwned();
    gameObject().SetLayer(isUnlocked ? petLayer : toolLayer);
    isInit = true;
}

void PlayerPetController::InitWithTasks(const BaseStateMachine::TaskList& tasks) {
    // The tasks get their pet before the machine is initialised with them, so a task can already
    // use it by then.
    for (const BaseStateMachine::TaskPtr& task : tasks) task->SetData(eng::Ref<BaseBotAnimation>(this));
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Init(tasks);
    // The qualified name bypasses virtual dispatch. A plain Init() would enter the subclass's Init
    // again, which calls this method, and never end.
    PlayerPetController::Init();
}

void PlayerPetController::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

bool PlayerPetController::IsOwned() const {
    const UserData* data = UserData::Instance();
    const ItemManager* items = data ? data->itemManager.Get() : nullptr;
    // Any amount other than 0 counts as owned; without user data or an item manager the pet counts
    // as not owned.
    return items && items->Item(skinID) != 0;
}

PlayerController* PlayerPetController::Player() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->pController.Get() : nullptr;
}

void PlayerPetController::DetectedEnemy(BaseAnimation* /*target*/) {}

void PlayerPetController::DetectedEnemyPet(BaseAnimation* /*target*/) {}

// A pet whose machine is not running (warm-up, a trial pet still waiting, stopped) does not look:
// a reaction queued then would pile up one per frame and be acted out, long stale, when the
// machine starts.
bool PlayerPetController::CanDetectCharacter(BaseAnimation* /*target*/) {
    const BaseStateMachine* machine = stateMachine.Get();
    return machine && machine->curState() != BaseStateMachine::State::None;
}

void PlayerPetController::DoDetectedTarget(BaseAnimation* target) {
    // The real type picks the reaction, so a null target or any other character falls through both
    // casts and nothing happens.
    if (dynamic_cast<EnemyController*>(target)) {
        DetectedEnemy(target);
    } else if (dynamic_cast<EnemyPetController*>(target)) {
        DetectedEnemyPet(target);
    }
}

void PlayerPetController::PetOnTriggerEnter(eng::Collider& other) {
    eng::GameObject& go = other.gameObject();
    // Without a game manager there is no player layer to test against; the PlayerController decides.
    const GameManager* gm = GameManager::Instance();
    // The cheap layer test comes first and spares most colliders the component lookup. The mask
    // holds one bit per layer, so several layers can count as the player's.
    if (gm && !eng::LayerMask(static_cast<uint32_t>(gm->playerLayer)).Contains(go.layer())) return;
    if (!go.GetComponent<PlayerController>()) return;
    // An owned pet needs no pickup, and one that has joined must not have its machine run again
    // each time the player brushes past.
    if (IsOwned() || isUnlocked) return;
    isUnlocked = true;
    // Leaving the tool layer marks the pet as no longer waiting to be picked up.
    gameObject().SetLayer(petLayer);
    RunStateMachine();
}

void PlayerPetController::PetOnTriggerExit(eng::Collider& /*other*/) {}

void PlayerPetController::Update() {
    if (!isInit || IsPreview) return;
    const GameManager* gm = GameManager::Instance();
    if (!gm || gm->state() == GameManager::GameState::Over) return;
    // The same line-of-sight mask serves both targets.
    const eng::LayerMask mask(static_cast<uint32_t>(gm->layerPlayerLoSEnemy));
    DoUpdateCharacterDetection(gm->eController.Get(), mask);
    DoUpdateCharacterDetection(gm->dogController.Get(), mask);
}

void PlayerPetController::OnTriggerEnter(eng::Collider& other) { PetOnTriggerEnter(other); }

void PlayerPetController::OnTriggerExit(eng::Collider& other) { PetOnTriggerExit(other); }

void PlayerPetController::OnDisable() {
    // A disabled pet stays blind when enabled again until Init has run once more.
    isInit = false;
    SetConeVisualActive(false);
}

void PlayerPetController::OnDestroy() { Unsubscribe(); }

// Init may run again for a pet that is set up twice; it still listens once.
void PlayerPetController::Subscribe() {
    Unsubscribe();
    GameEventsSystem::OnPlayerHasBeenCaught.AddListener(this, &PlayerPetController::OnPlayerHasBeenCaught);
    GameEventsSystem::OnGameOver.AddListener(this, &PlayerPetController::OnGameOver);
}

void PlayerPetController::Unsubscribe() {
    GameEventsSystem::OnPlayerHasBeenCaught.RemoveListener(this, &PlayerPetController::OnPlayerHasBeenCaught);
    GameEventsSystem::OnGameOver.RemoveListener(this, &PlayerPetController::OnGameOver);
}

void PlayerPetController::OnPlayerHasBeenCaught(EnemyController* /*enemy*/, PlayerController* /*player*/) { Stop(); }

void PlayerPetController::OnGameOver(bool /*win*/) { Stop(); }

}  // namespace game
