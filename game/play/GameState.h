#pragma once
#include <string>

#include "engine/core/ComponentRegistry.h"

namespace game {

// One stage of the second game mode: how long it lasts, how fast it runs and the music it plays.
// (Not to be confused with GameManager::GameState, the state of a level's play.)
class GameState {
public:
    // Asks the audio manager, when there is one, to play `music`.
    void Play() const;

    int time = 0;
    float speed = 0.f;
    std::string music;

    static void Describe(eng::FieldBuilder<GameState, GameState>& f) {
        f.Field("time", &GameState::time).Field("speed", &GameState::speed).Field("music", &GameState::music);
    }
};

}  // namespace game
