/*
 * Plays the dog's clip and raises the alarm once, at the start of the task; the routine itself
 * only waits out the duration. The alarm reaches the enemy and the player through GameManager, and
 * does nothing without one.
 */
#include "game/enemies/DogSuaTaskCoroutine.h"

#include "game/characters/BaseBotAnimation.h"
#include "game/characters/MyWaitForSeconds.h"
#include "game/characters/SteppedRoutine.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyPetController.h"
#include "game/level/CoverObject.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {
void DogSuaTaskCoroutine::StartTask() {
    PetTaskCoroutine::StartTask();
    BaseBotAnimation* dog = Bot();
    // Without a dog there is no alarm, and RaiseAlarm relies on this check when it uses Bot()
    // unchecked.
    if (!dog) return;
    dog->PlayAnimationInfo(task()->animationName, -1.f, BaseAnimation::kCannedFade);
    RaiseAlarm();
}

eng::Routine DogSuaTaskCoroutine::UpdateTask() { co_yield StepThrough(MyWaitForSeconds(task()->duration)); }

// The enemy is sent to the spot as it is now; he does not follow the player afterwards.
void DogSuaTaskCoroutine::RaiseAlarm() const {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    PlayerController* player = gm->pController.Get();
    if (EnemyController* enemy = gm->eController.Get()) {
        // Order matters: the player's place goes in first and the dog's second, as the fallback.
        // With no player the dog's is the sole entry.
        std::vector<eng::Ref<eng::Transform>> destinations;
        if (player) destinations.emplace_back(&player->transform());
        destinations.emplace_back(&Bot()->transform());
        enemy->RunToPostion(destinations, EnemyPetController::kAlarmStay);
        enemy->SetAngry(EnemyController::AngryType::Dog);
    }
    // Stands outside the enemy check, so the hiding place opens even when there is no enemy to
    // call.
    if (CoverObject* cover = player ? player->CurCoverObject() : nullptr) cover->DisableCoverObject();
}

}  // namespace game
