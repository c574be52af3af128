/*
 * Drives the enraged enemy from one search point to the next until the record's duration runs out.
 * StartTask decides through `searching` whether the run may take place, and UpdateTask relies on
 * that flag, indexing the points without testing them again. The closing step does not look at the
 * flag, so a skipped search is announced as over too.
 */
#include "game/enemies/EnemySeekPlayerTaskCoroutine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/characters/MyWaitForSeconds.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/SeekPlayerTask.h"
#include "game/play/GameEventsSystem.h"
#include "game/player/PlayerSkinPrefab.h"
#include "game/ui/AudioManager.h"

namespace game {
namespace {

eng::ParticleSystem* AngryGlow(const EnemyController& e) {
    const PlayerSkinPrefab* skin = e.Skin();
    return skin ? skin->angrySuperParticle.Get() : nullptr;
}

int UsablePoints(const SeekPlayerTask& seek) {
    return static_cast<int>(std::count_if(seek.paths.begin(), seek.paths.end(),
                                          [](const eng::Ref<eng::Transform>& t) { return static_cast<bool>(t); }));
}

}  // namespace

SeekPlayerTask* EnemySeekPlayerTaskCoroutine::Seek() const { return dynamic_cast<SeekPlayerTask*>(task); }

void EnemySeekPlayerTaskCoroutine::StartTask(EnemyTask& _task) {
    EnemyTaskCoroutine::StartTask(_task);
    EnemyController* e = Enemy();
    SeekPlayerTask* seek = Seek();
    searching = false;
    if (!e) return;
    GameEventsSystem::OnEnemyStartSeek.Invoke(e);
    e->State = EnemyController::EnemyState::SeekPlayer;
    const int usable = seek ? UsablePoints(*seek) : 0;
    // The second test catches a null entry: with five points of which one is gone, usable is 4
    // against a size of 5 and the search is skipped. A missing record gives 0 and fails the first
    // test, before `seek` is dereferenced.
    if (usable < kMinSearchPoints || usable != static_cast<int>(seek->paths.size())) {
        eng::Log::Warning("Enemy task {}: the search needs at least {} search points, all in the level; skipped",
                          _task.Name(), kMinSearchPoints);
        return;
    }
    OverrideGoClip();
    e->StopAnim(BaseAnimation::kCannedFade);
    searching = true;
    HeadFor(seek->curIndex());
    e->SetSpeed(_task.speed);
    if (eng::ParticleSystem* glow = AngryGlow(*e)) glow->Play();
}

void EnemySeekPlayerTaskCoroutine::HeadFor(int index) const {
    SeekPlayerTask* seek = Seek();
    EnemyController* e = Enemy();
    seek->SetCurIndex(index);
    // Reads the index back from the record, since the setter may have turned an out-of-range value
    // into 0.
    if (const eng::Transform* point = seek->paths[static_cast<size_t>(seek->curIndex())].Get())
        if (e) e->SetDestination(point->position());
}

eng::Routine EnemySeekPlayerTaskCoroutine::UpdateTask() {
    if (!searching) co_return;
    MyWaitForSeconds rage(task->duration);
    while (rage.KeepWaiting() && Enemy()) {
        // A new point is drawn only on arrival, and the draw does not exclude the point just
        // reached.
        if (Enemy()->IsReachDestination())
            HeadFor(eng::Random::Range(0, static_cast<int>(Seek()->paths.size())));
        co_yield nullptr;
    }
}

void EnemySeekPlayerTaskCoroutine::OnDone() const {
    GameEventsSystem::OnEnemyDoneSeek.Invoke();
    if (const EnemyController* e = Enemy())
        if (eng::ParticleSystem* glow = AngryGlow(*e)) glow->Stop();
    RestoreGoClip();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic("GameMain");
}

}  // namespace game
