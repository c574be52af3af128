#pragma once
#include "game/characters/PetTaskCoroutine.h"

namespace game {

// Body of the guard dog's bark: plays the bark with its sounds, sends the enemy running to where
// the player stands now (failing that, to the dog) to stand there angry, and throws open the
// hiding place the player is in; then waits the record's duration.
class DogSuaTaskCoroutine : public PetTaskCoroutine {
public:
    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;

private:
    void RaiseAlarm() const;
};

}  // namespace game
