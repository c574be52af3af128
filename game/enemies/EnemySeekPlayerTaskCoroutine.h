#pragma once
#include "game/enemies/EnemyTaskCoroutine.h"

namespace game {

class SeekPlayerTask;

// The rage search: for the record's duration the enemy runs from one search point to another
// picked at random, glowing angry, with the angry music on. However it ends (done, or cut short
// by a catch) the search is announced as over and the main music returns.
class EnemySeekPlayerTaskCoroutine : public EnemyTaskCoroutine {
public:
    static constexpr int kMinSearchPoints = 2;

    // A search of fewer than two usable points is logged and ends at once.
    void StartTask(EnemyTask& _task) override;
    [[nodiscard]] eng::Routine UpdateTask() override;
    void DoneTask() override { OnDone(); }
    void StopTask() override { OnDone(); }

private:
    [[nodiscard]] SeekPlayerTask* Seek() const;
    void HeadFor(int index) const;
    void OnDone() const;

    bool searching = false;
};

}  // namespace game
