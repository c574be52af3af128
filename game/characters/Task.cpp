/*
 * Keeps a task's character reference and measures its cool-down.
 */
#include "game/characters/Task.h"

#include <utility>

#include "engine/core/Time.h"

namespace game {

void Task::SetData(eng::Ref<BaseBotAnimation> botAnimation) { bot = std::move(botAnimation); }

void Task::StartTask() {
    startTime = eng::Time::time();
    isFirstTime = false;
}

eng::Routine Task::UpdateTask() { co_yield nullptr; }

// With a coolDown of 5 and a start at 10, this turns true at 15; a task never started is ready at
// once.
bool Task::IsCoolDownFinish() const { return isFirstTime || eng::Time::time() - startTime >= coolDown; }

}  // namespace game
