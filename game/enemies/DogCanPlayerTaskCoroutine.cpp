/*
 * Sends the dog after the player and, once it is close, pins him for a timed hold before letting
 * him go. StartTask looks up both actors, and UpdateTask then runs the chase, the hold and the
 * release in turn, with the phases checking the references again since either may have gone. The
 * holding flag tells Release whether there are clips to stop. DoneTask and StopTask call Release
 * as well, so it has to bear repeated calls.
 */
#include "game/enemies/DogCanPlayerTaskCoroutine.h"

#include "game/characters/BaseBotAnimation.h"
#include "game/characters/MyWaitForSeconds.h"
#include "game/characters/SteppedRoutine.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {
void DogCanPlayerTaskCoroutine::StartTask() {
    PetTaskCoroutine::StartTask();
    enemy = eng::Ref<BaseBotAnimation>(Bot());
    const GameManager* gm = GameManager::Instance();
    player = gm ? gm->pController : eng::Ref<PlayerController>();
    holding = false;
}

eng::Routine DogCanPlayerTaskCoroutine::UpdateTask() {
    if (!enemy || !player) co_return;
    co_yield StepThrough(RunDown());
    co_yield StepThrough(Hold());
    Release();
}

// The destination is renewed on each pass, so the dog follows a moving player. The routine ends
// the same way whether he is caught or one of the two is gone; Hold checks again which it was.
eng::Routine DogCanPlayerTaskCoroutine::RunDown() {
    enemy->StopAnim(BaseAnimation::kCannedFade);
    enemy->SetSpeed(enemy->fastRunSpeed);
    enemy->SetDestination(player->GetPos());
    for (;;) {
        BaseBotAnimation* dog = enemy.Get();
        const PlayerController* target = player.Get();
        if (!dog || !target || HasCaught()) co_return;
        dog->SetDestination(target->GetPos());
        co_yield nullptr;
    }
}

// Reads both references unchecked, so callers must test them first. Height is ignored: offsets of
// 0.3 in x and 0.4 in z give 0.5, a catch, whatever the difference in y.
bool DogCanPlayerTaskCoroutine::HasCaught() const {
    BaseBotAnimation& dog = *enemy.Get();
    if (dog.IsReachDestination()) return true;
    const glm::vec3 a = dog.GetPos();
    const glm::vec3 b = player->GetPos();
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z)) <= kHoldReach;
}

eng::Routine DogCanPlayerTaskCoroutine::Hold() {
    BaseBotAnimation* dog = enemy.Get();
    PlayerController* held = player.Get();
    if (!dog || !held) co_return;
    held->CanMove = false;
    holding = true;
    // The dog stands over him; its next destination switches the agent on again.
    if (eng::NavMeshAgent* agent = dog->Agent.Get()) agent->SetEnabled(false);
    dog->PlayAnimationInfo(task()->animationName, -1.f, BaseAnimation::kCannedFade);
    held->transform().SetPosition(dog->transform().position());
    held->transform().SetRotation(dog->transform().rotation());
    held->PlayAnim(AnimationClipName::DogCanPlayer, BaseAnimation::kCannedFade);
    co_yield StepThrough(MyWaitForSeconds(task()->duration));
}

// Before the hold the player's own animation (a set-up, a pick) is left alone.
void DogCanPlayerTaskCoroutine::Release() {
    PlayerController* held = player.Get();
    if (held) held->CanMove = true;
    if (!holding) return;
    // Cleared before the clips stop, so a second call, as from DoneTask after UpdateTask has
    // finished, leaves later animations alone.
    holding = false;
    if (BaseBotAnimation* dog = enemy.Get()) dog->StopAnim(BaseAnimation::kCannedFade);
    if (held) held->StopAnim(BaseAnimation::kCannedFade);
}

void DogCanPlayerTaskCoroutine::DoneTask() {
    PetTaskCoroutine::DoneTask();
    Release();
}

void DogCanPlayerTaskCoroutine::StopTask() {
    PetTaskCoroutine::StopTask();
    Release();
}

}  // namespace game
