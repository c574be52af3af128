/*
 * Turns the game manager's state into a one-word outcome and a single result line for a played
 * level.
 */
#include "game/play/LevelDirectStart.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/play/GameManager.h"

namespace game {

const char* LevelDirectStart::Outcome() {
    const GameManager* manager = GameManager::Instance();
    // A missing manager counts as a level that is not over.
    if (!manager || manager->state() != GameManager::GameState::Over) return "timeout";
    return manager->IsGameEnd ? "lost" : "won";  // a caught player ends it lost
}

std::string LevelDirectStart::ResultLine(int level) { return ResultLine(level, eng::Time::time()); }

std::string LevelDirectStart::ResultLine(int level, float seconds) {
    const GameManager* manager = GameManager::Instance();
    const char* outcome = Outcome();
    // Without a manager the line still prints, with pranks=0/0. For example, level 3 won with 4 of
    // 5 pranks after 62.34 seconds ends in "pranks=4/5 game_seconds=62.3".
    int done = 0, counted = 0;
    if (manager) {
        done = manager->prankDone();
        counted = static_cast<int>(manager->PrankObjects.size());
    }
    return fmt::format("result: level={} outcome={} pranks={}/{} game_seconds={:.1f}", level, outcome, done, counted,
                       seconds);
}

}  // namespace game
