#pragma once
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyTask.h"

namespace game {

// The level's rage search: the points the enraged enemy runs between and which one he is heading
// for. One record per level, authored with the level; its place carries over from one search to
// the next. It runs at ForceDoneOther by default, so that it pushes ordinary tasks aside while the
// catch (ForceStopOther) can still cut it short.
class SeekPlayerTask : public EnemyTask {
public:
    SeekPlayerTask();

    // The point being headed for; setting a value past the last point stores 0.
    [[nodiscard]] int curIndex() const { return index; }
    void SetCurIndex(int value);

    static void Describe(eng::FieldBuilder<SeekPlayerTask, SeekPlayerTask>& f);

    std::vector<eng::Ref<eng::Transform>> paths;

private:
    int index = 0;
};

}  // namespace game
