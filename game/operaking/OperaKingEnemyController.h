#pragma once
#include <memory>

#include "game/operaking/OperaKingBaseController.h"

namespace game {

class OperaKingMoveTask;
class OperaKingRotateTask;

// A chaser of the arena (the enemy, or the guard dog when its skin is the dog's): spins on the
// spot, then runs to a point ahead of it or at the player, over and over. Touching the player ends
// the game as lost.
class OperaKingEnemyController : public OperaKingBaseController {
public:
    static constexpr float kRotateSpeed = 150.f;

    void Init() override;
    void PetOnTriggerEnter(eng::Collider& other) override;

    [[nodiscard]] bool IsDog() const { return skinID == ItemID::Skin_BullDog_0; }
    [[nodiscard]] const std::shared_ptr<OperaKingRotateTask>& RotateTask() const { return rotate; }

private:
    std::shared_ptr<OperaKingRotateTask> rotate;
    std::shared_ptr<OperaKingMoveTask> move;
};

}  // namespace game
