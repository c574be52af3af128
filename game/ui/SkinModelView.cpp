/*
 * Keeps one pooled model on a pivot and swaps it for another. Show settles the id and finds its
 * source before touching the current model, so a refused id changes nothing; then Clear returns
 * the old copy, the pool supplies a new one, and WearOwnClips gives it its clips and starts the
 * pose.
 */
#include "game/ui/SkinModelView.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "game/core/ObjectPoolManager.h"
#include "game/data/GameAssetsManager.h"
#include "game/data/ItemType.h"
#include "game/player/PlayerSkinPrefab.h"

namespace game {

void SkinModelView::Show(ItemID skin, eng::Transform* pivot, AnimationClipName clip) {
    const bool pet = ItemType::IsPlayerPetSkin(skin);
    if (!pet && !ItemType::IsPlayerSkin(skin) && skin != ItemID::None) return;
    GameAssetsManager* assets = GameAssetsManager::Instance();
    eng::GameObject* source = skin == ItemID::None || !assets ? nullptr : assets->GetSkin(skin);
    // None has no source by design and goes on to Clear; for other ids a missing source, or a
    // missing assets manager, leaves the old model standing.
    if (!source && skin != ItemID::None) {
        eng::Log::Warning("Skin {} has no model to show", static_cast<int>(skin));
        return;
    }
    Clear();
    // The old model is already back in the pool here, so a null pivot leaves the view empty rather
    // than unchanged.
    if (!source || !pivot) return;
    EnsurePool();
    eng::GameObject* copy = ObjectPoolManager::Spawn(source, pivot);
    if (!copy) return;
    copy->SetActive(true);
    model = eng::Ref<eng::GameObject>(copy);
    shown = skin;
    WearOwnClips(*copy, clip);
}

void SkinModelView::EnsurePool() {
    if (!ObjectPoolManager::Instance()) (void)eng::GameObject::Create("ObjectPoolManager").AddComponent<ObjectPoolManager>();
}

void SkinModelView::Clear() {
    if (eng::GameObject* old = model.Get()) ObjectPoolManager::Unspawn(old);
    model.Reset();
    shown = ItemID::None;
}

// A model carries its own clip for each slot its records name; the state machine's placeholders
// are swapped for them, as characters do when they put a skin on.
void SkinModelView::WearOwnClips(eng::GameObject& copy, AnimationClipName clip) {
    auto* skin = copy.GetComponent<PlayerSkinPrefab>();
    eng::Animator* animator = skin && skin->anim ? skin->anim.Get() : copy.GetComponentInChildren<eng::Animator>();
    if (!animator) return;
    const eng::AnimatorController* controller = animator->Controller();
    auto set = std::make_shared<eng::AnimatorOverrideController>();
    // Without a skin component or a controller the loop never runs; the empty set is still
    // assigned and the pose still played.
    for (int i = 0; skin && controller && i < kAnimationClipNameCount; ++i) {
        const auto member = static_cast<AnimationClipName>(i);
        const std::string name = ClipStateName(member);
        const AnimationInfo* info = skin->GetAnimationInfo(member);
        // A slot is overridden only when the skin has a record for it and the controller has a
        // clip under that state's name.
        if (info && controller->clips.count(name)) set->Override(name, info->clip);
    }
    animator->SetOverrides(set);
    animator->Play(ClipStateName(clip));
}

}  // namespace game
