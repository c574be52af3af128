/*
 * Makes a pet fetch a tool bundle and carry it to the player. StartTask picks the bundle and sets
 * targetOk, which UpdateTask checks before each leg: FetchBundle, then BringToPlayer. Pet, player
 * and bundle are Refs that the legs look up again each frame, ending early when one they need is
 * gone.
 */
#include "game/player/PetPickToolTaskCoroutine.h"

#include <algorithm>

#include "game/characters/SteppedRoutine.h"
#include "engine/core/World.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {
// Height is ignored, so a bundle on another floor counts by its horizontal offset alone.
[[nodiscard]] float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

[[nodiscard]] PrankToolBundle* AsBundle(Item& item) { return dynamic_cast<PrankToolBundle*>(&item); }

// An item that is not a bundle counts as picked, which makes the fetch give up on it.
[[nodiscard]] bool BundleIsPicked(Item& bundle) {
    const PrankToolBundle* b = AsBundle(bundle);
    return !b || b->isPicked();
}

// The monkey carries the bundle away: its tools leave the house until the player is handed them.
void MarkBundlePicked(Item& bundle) {
    if (PrankToolBundle* b = AsBundle(bundle)) b->SetPicked(true);
}

void HandBundleToPlayer(PlayerController& player, Item& bundle) { player.PickBundle(AsBundle(bundle)); }

}  // namespace

// The bundles in use are the active ones of the loaded level, in scene order.
std::vector<eng::Ref<Item>> PetPickToolTaskCoroutine::UnpickedLevelBundles() {
    std::vector<eng::Ref<Item>> bundles;
    eng::World* world = eng::World::CurrentOrNull();
    if (!world) return bundles;
    for (PrankToolBundle* bundle : world->FindObjectsOfType<PrankToolBundle>())
        if (!bundle->isPicked()) bundles.emplace_back(bundle);
    return bundles;
}

void PetPickToolTaskCoroutine::StartTask() {
    PetTaskCoroutine::StartTask();
    // State from an earlier run is cleared first, so the early return below leaves targetOk false
    // and UpdateTask ends at once.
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
    // Descending order puts the farthest bundle in front: distances 2, 9 and 5 become 9, 5, 2. The
    // stable sort lets scene order decide ties.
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
        // Tested every frame, since the bundle can be picked by someone else while the pet is
        // still on its way.
        if (!self || !bundle || BundleIsPicked(*bundle)) {
            targetOk = false;
            co_return;
        }
        if (self->IsReachDestination()) {
            // Marked before the clip plays, so the bundle no longer counts as unpicked during the
            // wait.
            MarkBundlePicked(*bundle);
            co_yield StepThrough(MyWaitForSeconds(self->PlayAnim(AnimationClipName::Pick, BaseAnimation::kCannedFade)));
            co_return;
        }
        co_yield nullptr;
    }
}

eng::Routine PetPickToolTaskCoroutine::BringToPlayer() {
    if (BaseBotAnimation* self = pet.Get(); self && player) {
        // The destination must change before the loop starts; otherwise the first arrival check
        // would still refer to the bundle's spot and could hand it over there.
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
        // The player keeps moving, so the pet is re-aimed each frame until it arrives.
        self->SetDestination(receiver->GetPos());
        const eng::NavMeshAgent* agent = self->Agent.Get();
        // Without an agent the movement animation gets speed 0.
        self->AnimMovement(agent ? agent->speed : 0.f);
        co_yield nullptr;
    }
}

}  // namespace game
