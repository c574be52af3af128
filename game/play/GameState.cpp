/*
 * Starts a stage's music, doing nothing without an audio manager.
 */
#include "game/play/GameState.h"

#include "game/ui/AudioManager.h"

namespace game {

void GameState::Play() const {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(music);
}

}  // namespace game
