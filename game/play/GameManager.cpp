/*
 * Moves a level from WarmUp to Playing to Over, with Paused as a detour that returns to the state
 * it interrupted. Setup supplies the objects and fills prankCount; Start subscribes and launches
 * Warmup, which ends in OnSkipAnim, where the state machines start. From then on ScoreTrigger
 * shortens prankCount until the level is won, while OnPlayerBeaten loses it. Popup events drive
 * PauseGame and UnpauseGame, whose recorded times PlayTimeUntil subtracts.
 */
#include "game/play/GameManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/WaitForSecondCache.h"
#include "game/data/UserData.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyPetController.h"
#include "game/level/PrankObjective.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameScene.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerPetController.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UI_EnemyState.h"

namespace game {
namespace {
double Seconds(std::chrono::system_clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

void GameManager::Setup(const std::vector<eng::Ref<PrankObjective>>& _PrankObjects, EnemyController* _eController,
                        PlayerController* _pController, EnemyPetController* _dogController,
                        PlayerPetController* _playerPetController,
                        const std::vector<eng::Ref<EnemyCamera>>& _enemyCameras) {
    PrankObjects = _PrankObjects;
    eController = eng::Ref<EnemyController>(_eController);
    pController = eng::Ref<PlayerController>(_pController);
    dogController = eng::Ref<EnemyPetController>(_dogController);
    playerPetController = eng::Ref<PlayerPetController>(_playerPetController);
    enemyCameras = _enemyCameras;
    prankCount.clear();
    // Empty references and currency traps stay out of prankCount, so they do not hold up the win,
    // though ScoreTrigger still gives points and anger for a currency trap.
    for (const auto& obj : PrankObjects)
        if (obj && !obj->IsCurrencyTrap()) prankCount.push_back(obj);
    if (PlayerPetController* pet = playerPetController.Get()) pet->Init();
    if (UI_EnemyState* enemyState = UI_EnemyState::Instance()) enemyState->Init();
    if (PlayerInput* input = pInput.Get()) input->SetupPlayer(pController.Get());
    IsGameEnd = false;
}

bool GameManager::ScoreSetup(PrankObjective* /*obj*/) {
    userScore += 10;
    return true;
}

bool GameManager::ScoreAttend() {
    userScore += 10;
    return true;
}

void GameManager::Score(int sc) { userScore += sc; }

bool GameManager::ScoreTrigger(PrankObjective* obj) {
    if (!obj) return false;
    userScore += obj->PrankPoint;
    // Raised before the bookkeeping below, so listeners still find a countable trap in prankCount
    // and _prankDone not yet advanced.
    GameEventsSystem::OnPlayerScore.Invoke(obj);
    const auto it = std::find_if(prankCount.begin(), prankCount.end(),
                                 [obj](const eng::Ref<PrankObjective>& r) { return r.Get() == obj; });
    if (it != prankCount.end()) {
        ++_prankDone;
        // One entry is erased per call, so a trap listed once counts once toward the win, even if
        // it is sprung again for points and anger.
        prankCount.erase(it);
        if (prankCount.empty()) {
            // The winning trap stops here and adds no anger, so it does not send the enemy after
            // the player.
            GameOver(true);
            return false;
        }
    }
    return AddAngryScore(obj->PrankPoint);
}

bool GameManager::AddAngryScore(int score) {
    if (_state != GameState::Playing) return false;
    SetAngryScore(_angryScore + score);
    if (EnemyController* enemy = eController.Get()) {
        // The widening is worked out in single precision and cut toward zero: 15 adds 1, 10 adds 0.
        const float widening = static_cast<float>(score) / 30.f * 2.f;
        enemy->SetMaxViewRange(enemy->MaxViewRange() + static_cast<float>(static_cast<int>(widening)));
    }
    // With these limits, anger 30 plus 15 gives 45, which passes the threshold of 40, is lifted to
    // 50 and leads to SeekPlayer(10). Anger 20 plus 15 stops here at 35, yet the view range has
    // already grown by 1.
    if (_angryScore < startAngryScore) return false;
    if (_angryScore < minAngryScore) SetAngryScore(minAngryScore);
    if (EnemyController* enemy = eController.Get()) enemy->SeekPlayer(static_cast<float>(_angryScore - startAngryScore));
    return true;
}

void GameManager::SetAngryScore(int value) { _angryScore = std::clamp(value, 0, maxAngryScore); }

void GameManager::GameOver(bool win) {
    // The first result stands: a later win or loss neither raises OnGameOver again nor moves
    // endTime.
    if (_state == GameState::Over) return;
    // Time and state are set before the event, so its listeners can already read GetPlayTime and
    // see Over.
    endTime = eng::Clock::Now();
    _state = GameState::Over;
    eng::Log::Error("win = {}", win ? "True" : "False");
    GameEventsSystem::OnGameOver.Invoke(win);
}

void GameManager::PauseGame() {
    // A second pause must not get past this test: cacheGameState would become Paused, and
    // UnpauseGame would restore that. After game over a popup does not freeze game time.
    if (_state == GameState::Paused || _state == GameState::Over) return;
    cacheGameState = _state;
    eng::Time::SetTimeScale(0.f);
    _state = GameState::Paused;
    startPauseTime.push_back(eng::Clock::Now());
}

void GameManager::UnpauseGame() {
    eng::Time::SetTimeScale(cacheTimeScale);
    // Only a state that is still Paused is put back, so a GameOver reached during the pause stays
    // Over.
    if (_state == GameState::Paused) _state = cacheGameState;
    // Recorded on every call: it closes the pause of a popup that set the state back itself; an end
    // with no start before it is never paired.
    endPauseTime.push_back(eng::Clock::Now());
}

// Meaningful only once GameOver has set endTime; during play, use GetPlayTimeTillNow.
double GameManager::GetPlayTime() const { return PlayTimeUntil(endTime); }

double GameManager::GetPlayTimeTillNow() const { return PlayTimeUntil(eng::Clock::Now()); }

double GameManager::PlayTimeUntil(TimePoint end) const {
    double total = Seconds(end - startTime);
    // The i-th start pairs with the i-th end; a start still open has no end and is left out.
    const size_t pairs = std::min(startPauseTime.size(), endPauseTime.size());
    // A play of 100 s with a closed pause from 10 to 30 s and another open since 90 s gives 100 -
    // 20 = 80 s.
    for (size_t i = 0; i < pairs; ++i) total -= Seconds(endPauseTime[i] - startPauseTime[i]);
    return total;
}

void GameManager::Start() {
    _state = GameState::WarmUp;
    startTime = eng::Clock::Now();
    startPauseTime.clear();
    endPauseTime.clear();
    GameEventsSystem::OnPlayerBeaten.AddListener(this, &GameManager::OnPlayerBeaten);
    GameEventsSystem::OnPlayerHasBeenCaught.AddListener(this, &GameManager::OnPlayerHasBeenCaught);
    GameEventsSystem::OnSkipAnim.AddListener(this, &GameManager::OnSkipAnim);
    GameEventsSystem::OnPlayerPickToolSuccess.AddListener(this, &GameManager::OnPlayerPickToolSuccess);
    GameEventsSystem::OnPlayerUseToolSuccess.AddListener(this, &GameManager::OnPlayerUseToolSuccess);
    PopupManager::OnShowDone.AddListener(this, &GameManager::OnShowDone);
    PopupManager::OnCloseDoneEvent.AddListener(this, &GameManager::OnCloseDoneEvent);
    coroutineWarmup = eng::StartRoutine(*this, Warmup());
    userScore += 10;
}

void GameManager::Update() {
    // Anger fades one point per second of game time, in every state; the remainder is dropped.
    time += eng::Time::deltaTime();
    if (time >= 1.f) {
        // A frame takes at most one point, however long it lasts. With steps of 0.4 s, a point
        // goes every 1.2 s.
        time = 0.f;
        SetAngryScore(_angryScore - minusAngryScorePerSecond);
    }
}

void GameManager::OnDestroy() {
    // These two events belong to PopupManager, so GameEventsSystem::RemoveAllListenersOfAllEvents
    // does not clear them and they have to be removed here.
    PopupManager::OnShowDone.RemoveListener(this, &GameManager::OnShowDone);
    PopupManager::OnCloseDoneEvent.RemoveListener(this, &GameManager::OnCloseDoneEvent);
    GameEventsSystem::OnPlayerBeaten.RemoveListener(this, &GameManager::OnPlayerBeaten);
    GameEventsSystem::OnPlayerHasBeenCaught.RemoveListener(this, &GameManager::OnPlayerHasBeenCaught);
}

eng::Routine GameManager::Warmup() {
    if (GameScene* scene = GameScene::Instance()) scene->ActiveUI(false);
    co_yield WaitForSecondCache::WAIT_TIME_ONE_POINT_FIVE;

    SortPrankObjectsByDistance();
    if (CameraManager* camera = CameraManager::Instance())
        camera->ZoomInATarget(eController ? &eController->transform() : nullptr);
    co_yield WaitForSecondCache::WAIT_TIME_ONE_POINT_FIVE;

    if (CameraManager* camera = CameraManager::Instance())
        camera->ZoomInATarget(pController ? &pController->transform() : nullptr);
    co_yield WaitForSecondCache::WAIT_TIME_ONE_POINT_FIVE;

    if (CameraManager* camera = CameraManager::Instance()) camera->SetZoom(false, false, false);
    co_yield WaitForSecondCache::WAIT_TIME_ONE_POINT_FIVE;

    OnSkipAnim();
}

void GameManager::SortPrankObjectsByDistance() {
    const PlayerController* player = pController.Get();
    if (!player) return;
    const glm::vec3 from = player->transform().position();
    // An empty reference counts as distance 0 and so sorts to the front; the stable sort keeps
    // equal distances in their given order.
    const auto distance = [&from](const eng::Ref<PrankObjective>& obj) {
        return obj ? glm::distance(from, obj->GetPos()) : 0.f;
    };
    std::stable_sort(PrankObjects.begin(), PrankObjects.end(),
                     [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

void GameManager::OnSkipAnim() {
    if (_state != GameState::WarmUp) return;
    eng::StopRoutine(coroutineWarmup);
    // Listeners run while the state is still WarmUp and before RunStateMachines has started
    // anything.
    GameEventsSystem::OnEndWarmup.Invoke();
    _state = GameState::Playing;
    RunStateMachines();
}

void GameManager::RunStateMachines() {
    if (EnemyController* enemy = eController.Get()) enemy->RunStateMachine();
    if (EnemyPetController* dog = dogController.Get(); dog && dog->gameObject().activeInHierarchy())
        dog->RunStateMachine();
    if (PlayerPetController* pet = playerPetController.Get(); pet && pet->gameObject().activeInHierarchy()) {
        const UserData* data = UserData::Instance();
        const ItemManager* items = data ? data->itemManager.Get() : nullptr;
        // The player's pet runs only if the count held for its skinID is above 0; without player
        // data or an item manager it is not started.
        if (items && items->Item(pet->skinID) > 0) pet->RunStateMachine();
    }
    for (const auto& camera : enemyCameras)
        if (camera && camera->IsInit) camera->RunStateMachine();
}

int GameManager::PlayingLevel() {
    const UserData* data = UserData::Instance();
    const LevelDataManager* levels = data ? data->levelDataManager.Get() : nullptr;
    return levels ? levels->playingLevel() : 0;
}

void GameManager::OnPlayerBeaten() { GameOver(false); }

// Only sets the flag; the state stays as it is, and the loss comes with OnPlayerBeaten.
void GameManager::OnPlayerHasBeenCaught(EnemyController* /*enemy*/, PlayerController* /*player*/) { IsGameEnd = true; }

void GameManager::OnPlayerPickToolSuccess(PrankToolBundle* /*bundle*/) {
    if (toolPickedCount == 0)
        if (FirebaseManager* analytics = FirebaseManager::Instance())
            analytics->PlayerPickFirstTool(PlayingLevel(), GetPlayTimeTillNow());
    ++toolPickedCount;
}

void GameManager::OnPlayerUseToolSuccess(PrankObjective* /*obj*/) {
    if (trapSetupCount == 0)
        if (FirebaseManager* analytics = FirebaseManager::Instance())
            analytics->PlayerSetFirstTrap(PlayingLevel(), GetPlayTimeTillNow());
    ++trapSetupCount;
}

void GameManager::OnShowDone(PopupID /*popupID*/, Popup* popup) {
    const PopupManager* popups = PopupManager::Instance();
    // Only the first popup on screen pauses; one opened over another finds a count of 2 and
    // changes nothing.
    if (!popups || popups->activePopupCount() != 1) return;
    PauseGame();
    if (popup) popup->OnShowDone();
}

void GameManager::OnCloseDoneEvent(PopupID /*popupID*/) {
    const PopupManager* popups = PopupManager::Instance();
    // Time restarts only when the last popup is gone. A missing manager counts as no popup, so the
    // game is not left frozen.
    if (!popups || !popups->hasPopup()) UnpauseGame();
}

}  // namespace game
