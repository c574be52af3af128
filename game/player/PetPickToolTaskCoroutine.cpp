#include "game/player/PetPickToolTaskCoroutine.h"

#include <algorithm>

#include "game/characters/SteppedRoutine.h"
#include "game/play/GameManager.h"

namespace game {
namespace {
[[nodiscard]] float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Tool bundles (PrankToolBundle) and the player's pick-up (PlayerController::PickBundle) are not in
// the game yet, and neither is the level layout that lists the bundles: UnpickedLevelBundles has
// none to offer, so the fetch ends as soon as it starts. The three calls below are reached only once
// bundles are listed; they must then become the bundle's isPicked and SetPicked(true) and the
// player's PickBundle.
[[nodiscard]] bool BundleIsPicked(const Item& /*bundle*/) { return false; }
void MarkBundlePicked(Item& /*bundle*/) {}
void HandBundleToPlayer(PlayerController& /*player*/, Item& /*bundle*/) {}

}  // namespace

std::vector<eng::Ref<Item>> PetPickToolTaskCoroutine::UnpickedLevelBundles() { return {}; }

void PetPickToolTaskCoroutine::StartTask() {
    PetTaskCoroutine::StartTask();
    targetOk = false;
    targetBundle = {};
    toolInfos.clear();
    pet = eng::Ref<BaseBotAnimation>(Bot());
    const GameManager* gm = GameManager::Instance();
    player = gm ? gm->pController : eng::Ref<PlayerController>();
    std::vector<eng::Ref<Item>> candidates = UnpickedLevelBundles();
    std::erase_if(candidates, [](const eng::Ref<Item>& b) { return !b; });
    if (candidates.empty() || !pet || !player) return;
    const glm::vec3 from = player->GetPos();
    std::stable_sort(candidates.begin(), candidates.end(), [&from](const eng::Ref<Item>& a, const eng::Ref<Item>& b) {
        return FlatDistance(a->GetPos(), from) > FlatDistance(b->GetPos(), from);
    });
    targetBundle = candidates.front();
    pet->SetDestination(targetBundle->GetPos());
    pet->StopAnim(BaseAnimation::kCannedFade);
    targetOk = true;
}

eng::Routine PetPickToolTaskCoroutine::UpdateTask() {
    if (!targetOk) co_return;
    co_yield StepThrough(FetchBundle());
    if (!targetOk) co_return;
    co_yield StepThrough(BringToPlayer());
}

// Clears targetOk when there is nothing left to bring back.
eng::Routine PetPickToolTaskCoroutine::FetchBundle() {
    for (;;) {
        BaseBotAnimation* self = pet.Get();
        Item* bundle = targetBundle.Get();
        if (!self || !bundle || BundleIsPicked(*bundle)) {
            targetOk = false;
            co_return;
        }
        if (self->IsReachDestination()) {
            MarkBundlePicked(*bundle);
            co_yield StepThrough(MyWaitForSeconds(self->PlayAnim(AnimationClipName::Pick, BaseAnimation::kCannedFade)));
            co_return;
        }
        co_yield nullptr;
    }
}

eng::Routine PetPickToolTaskCoroutine::BringToPlayer() {
    if (BaseBotAnimation* self = pet.Get(); self && player) {
        self->SetDestination(player->GetPos());
        self->StopAnim(BaseAnimation::kCannedFade);
    }
    for (;;) {
        BaseBotAnimation* self = pet.Get();
        PlayerController* receiver = player.Get();
        Item* bundle = targetBundle.Get();
        if (!self || !receiver || !bundle) co_return;
        if (self->IsReachDestination()) {
            HandBundleToPlayer(*receiver, *bundle);
            co_return;
        }
        self->SetDestination(receiver->GetPos());
        const eng::NavMeshAgent* agent = self->Agent.Get();
        self->AnimMovement(agent ? agent->speed : 0.f);
        co_yield nullptr;
    }
}

}  // namespace game
