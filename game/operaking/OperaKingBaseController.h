#pragma once
#include "game/player/PlayerPetController.h"

namespace game {

// Base of the arena's three characters: a task-driven character with a moving flag whose changes
// the subclass hears through OnMoveChange. None of the level's machinery (game manager, hub,
// prank targets) exists in the arena, so the subclasses set themselves up without the pet base.
class OperaKingBaseController : public PlayerPetController {
public:
    [[nodiscard]] bool IsMoving() const { return isMoving; }
    void SetIsMoving(bool value);

    // The character's own speed factor, set by the stage in force.
    float gameSpeed = 1.f;

protected:
    virtual void OnMoveChange(bool moving);
    // Loads the skin, stops routines and fades the action animation out: the start of every Init.
    void ResetCharacter();
    // Gives each task the character and hands the list to its machine.
    void GiveTasks(const BaseStateMachine::TaskList& tasks);

private:
    bool isMoving = false;
};

}  // namespace game
