#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/Singleton.h"
#include "game/ui/PopupID.h"

namespace game {

class EnemyCamera;
class EnemyController;
class EnemyPetController;
class PlayerController;
class PlayerInput;
class PlayerPetController;
class Popup;
class PrankObjective;
class PrankToolBundle;

// Runs one play of a level in the game scene: a warm-up that shows the enemy and the player, then
// play until the last countable trap is sprung (win) or the player is beaten (loss). It keeps the
// score and the enemy's anger, counts finished pranks, pauses the game around popups and measures
// play time without the pauses. The level layout hands it the level's objects through Setup.
// Calls into the camera, the HUD, the popups and analytics do nothing while those are absent.
class GameManager : public Singleton<GameManager> {
public:
    enum class GameState { Playing = 0, Paused = 1, Over = 2, WarmUp = 3 };
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr int minAngryScore = 50;
    static constexpr int maxAngryScore = 50;
    static constexpr int startAngryScore = 40;
    static constexpr int minusAngryScorePerSecond = 1;

    void Setup(const std::vector<eng::Ref<PrankObjective>>& _PrankObjects, EnemyController* _eController,
               PlayerController* _pController, EnemyPetController* _dogController,
               PlayerPetController* _playerPetController, const std::vector<eng::Ref<EnemyCamera>>& _enemyCameras);

    bool ScoreSetup(PrankObjective* obj);
    bool ScoreAttend();
    void Score(int sc);
    // One sprung trap: scores it, counts it toward the win and angers the enemy. True when the anger
    // sent the enemy after the player.
    bool ScoreTrigger(PrankObjective* obj);
    bool AddAngryScore(int score);
    void GameOver(bool win);
    void PauseGame();
    void UnpauseGame();
    [[nodiscard]] double GetPlayTime() const;
    [[nodiscard]] double GetPlayTimeTillNow() const;

    [[nodiscard]] GameState state() const { return _state; }
    void SetState(GameState value) { _state = value; }
    [[nodiscard]] int angryScore() const { return _angryScore; }
    void SetAngryScore(int value);
    [[nodiscard]] int prankDone() const { return _prankDone; }

    // Ends the warm-up (skip button, or the warm-up running out).
    void OnSkipAnim();

    void Start() override;
    void Update() override;
    // Unsubscribes; the registration is left to the liveness test.
    void OnDestroy() override;

    eng::Ref<PlayerController> pController;
    eng::Ref<EnemyController> eController;
    eng::Ref<EnemyPetController> dogController;
    eng::Ref<PlayerPetController> playerPetController;
    std::vector<eng::Ref<EnemyCamera>> enemyCameras;
    eng::Ref<PlayerInput> pInput;
    std::vector<eng::Ref<PrankObjective>> PrankObjects;
    std::vector<eng::Ref<PrankObjective>> prankCount;
    int userScore = 0;
    bool IsGameEnd = false;
    TimePoint startTime{};
    TimePoint endTime{};
    std::vector<TimePoint> startPauseTime;
    std::vector<TimePoint> endPauseTime;
    eng::RoutineHandle coroutineWarmup{};
    int toolPickedCount = 0;
    int trapSetupCount = 0;
    float time = 0.f;
    float cacheTimeScale = 1.f;
    GameState cacheGameState = GameState::WarmUp;
    std::int32_t layerEnemyLoSTrap = 0;
    std::int32_t layerEnemyLoSPlayer = 0;
    std::int32_t layerDogLoSPlayer = 0;
    std::int32_t layerPlayerLoSEnemy = 0;
    std::int32_t layerEnemyViewCone = 0;
    std::int32_t toolLayer = 0;
    std::int32_t objectiveLayer = 0;
    std::int32_t playerLayer = 0;
    std::int32_t enemyLayer = 0;

private:
    eng::Routine Warmup();
    void SortPrankObjectsByDistance();
    void RunStateMachines();
    [[nodiscard]] double PlayTimeUntil(TimePoint end) const;
    [[nodiscard]] static int PlayingLevel();

    void OnPlayerBeaten();
    void OnPlayerHasBeenCaught(EnemyController* enemy, PlayerController* player);
    void OnPlayerPickToolSuccess(PrankToolBundle* bundle);
    void OnPlayerUseToolSuccess(PrankObjective* obj);
    void OnShowDone(PopupID popupID, Popup* popup);
    void OnCloseDoneEvent(PopupID popupID);

    GameState _state = GameState::WarmUp;
    int _angryScore = 0;
    int _prankDone = 0;
};

}  // namespace game
