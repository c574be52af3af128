/*
 * Gives the rage-search record its defaults, keeps its index within the list and names its
 * described fields.
 */
#include "game/enemies/SeekPlayerTask.h"

namespace game {

SeekPlayerTask::SeekPlayerTask()
    : EnemyTask(EnemyTaskType::EnemySeekPlayer, TaskLoop::Once, TaskPriority::ForceDoneOther, Speed::Run) {}

void SeekPlayerTask::SetCurIndex(int value) {
    // With four points, 3 is kept while 4 and -1 become 0. An empty list also gives 0, so callers
    // must check the list before indexing.
    index = value >= static_cast<int>(paths.size()) || value < 0 ? 0 : value;
}

void SeekPlayerTask::Describe(eng::FieldBuilder<SeekPlayerTask, SeekPlayerTask>& f) {
    f.Field("paths", &SeekPlayerTask::paths)
        .Field("speed", &SeekPlayerTask::speed)
        .Field("goClip", &SeekPlayerTask::goClip)
        .Field("priority", &SeekPlayerTask::priority)
        .Field("loop", &SeekPlayerTask::loop)
        .Field("angryScore", &SeekPlayerTask::angryScore);
}

}  // namespace game
