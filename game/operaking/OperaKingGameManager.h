#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/nav/NavMeshDataInstance.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/play/GameState.h"

namespace game {

class OperaKingEnemyController;
class OperaKingPlayerController;

// Runs one round of the arena: survive PlayTime seconds while the enemy and the dog roam. The
// timer fills the time bar and the coins (a share of CoinReward as big as the share of the time
// survived), and moves through the authored stages, each with its music and speed. The first touch
// by a chaser loses; the time running out wins. Either way the end plays out and the result popup
// opens once.
class OperaKingGameManager : public Singleton<OperaKingGameManager> {
public:
    static constexpr float kWinWait = 2.f;
    // A punishment run that cannot reach the player gives up after this long, so the round ends.
    static constexpr float kPunishGiveUp = 8.f;

    // Bakes the arena floor into the navigation mesh, sets the characters up idle, clears the bar.
    void Init();
    // Starts the characters' machines and the timer.
    void Run();
    // Ignored after the end.
    void MovePlayer(bool isMove);
    // Acts once.
    void EndGame(bool isWin);

    // The coins earned for having survived `share` of the play time (0 to 1).
    [[nodiscard]] int CoinsFor(float share) const;
    [[nodiscard]] int CurrentCoins() const { return CoinsFor(percent); }
    [[nodiscard]] float Percent() const { return percent; }
    [[nodiscard]] bool IsEnd() const { return isEnd; }
    [[nodiscard]] bool IsRunning() const { return isRunning; }
    [[nodiscard]] int StateIdx() const { return stateIdx; }
    void SetStateIdx(int index);
    // `point` kept inside the arena's bounds, on the ground.
    [[nodiscard]] static glm::vec3 ClampToArena(const glm::vec3& point);

    std::vector<GameState> states;
    float PlayTime = 20.f;
    int CoinReward = 500;
    // The arena's walkable floor, baked into the navigation data at Init.
    eng::Ref<eng::BoxCollider> arenaFloor;
    int maxZ = 4;
    int minZ = -4;
    int maxX = 4;
    int minX = -4;
    eng::Ref<OperaKingEnemyController> enemy;
    eng::Ref<OperaKingEnemyController> dog;
    eng::Ref<OperaKingPlayerController> player;
    eng::Ref<eng::Image> timePrgress;
    eng::Ref<eng::Text> txtCoin;

protected:
    void OnDestroy() override;

private:
    void SetupNavMesh();
    void ShowProgress(float elapsed);
    [[nodiscard]] int StageAt(float elapsed) const;
    eng::Routine IETimer();
    eng::Routine IEEnd(bool isWin);
    eng::Routine IEPunish();
    void OpenResult(bool isWin) const;

    int stateIdx = -1;
    float percent = 0.f;
    bool isEnd = false;
    bool isRunning = false;
    eng::NavMeshDataInstance navMeshInstance;
};

}  // namespace game
