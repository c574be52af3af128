#pragma once
#include "engine/core/Ref.h"
#include "game/enemies/EnemyTaskCoroutine.h"

namespace game {

class PlayerController;

// The catch that ends the level: the enemy glares at the player, runs him down (re-aiming every
// frame until within a metre), and beats him in a paired animation; then the player is announced
// beaten. From its start the enemy accepts no other task and tests no sight. No closing step: the
// game-over stop ends it.
class EnemyCatchedPlayerTaskCoroutine : public EnemyTaskCoroutine {
public:
    void StartTask(EnemyTask& _task) override;
    [[nodiscard]] eng::Routine UpdateTask() override;

private:
    [[nodiscard]] eng::Routine Glare();
    [[nodiscard]] eng::Routine RunDown();
    // Lines the two skins up for the punish and the beaten clips; returns the punish length.
    float StartBeating() const;

    eng::Ref<PlayerController> player;
};

}  // namespace game
