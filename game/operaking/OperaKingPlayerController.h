#pragma once
#include <memory>

#include "game/operaking/OperaKingBaseController.h"

namespace game {

class OperaKingPlayerMoveTask;
class OperaKingRotateTask;

// The player's character in the arena: spins on the spot; each press of the move button starts a
// dash forward (unless one is running) and reverses the spin for after it. Releasing ends the dash.
class OperaKingPlayerController : public OperaKingBaseController {
public:
    static constexpr float kRotateSpeed = 150.f;

    void Init() override;
    void PetOnTriggerEnter(eng::Collider& other) override;

    [[nodiscard]] const std::shared_ptr<OperaKingRotateTask>& RotateTask() const { return rotate; }
    [[nodiscard]] const std::shared_ptr<OperaKingPlayerMoveTask>& MoveTask() const { return moveTask; }

protected:
    void OnMoveChange(bool moving) override;

private:
    std::shared_ptr<OperaKingRotateTask> rotate;
    std::shared_ptr<OperaKingPlayerMoveTask> moveTask;
};

}  // namespace game
