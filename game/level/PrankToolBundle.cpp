/*
 * Takes a bundle from its level setup to being picked: components are found in Awake, a highlight
 * is spawned in Setup, and SetPicked or Reset releases it. The pick animation is a coroutine that
 * starts the player's clip and the bundle's together, yields for the wait, then restores the
 * player's pose.
 */
#include "game/level/PrankToolBundle.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "game/characters/MyWaitForSeconds.h"
#include "game/data/GameAssetsManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSkinPrefab.h"
#include "game/ui/SplashScene.h"

namespace game {
namespace {
constexpr float kFade = 0.25f;
}  // namespace

void PrankToolBundle::Awake() {
    if (!SplashScene::isPickTool) return;
    Item::Awake();
    triggerCollider = eng::Ref<eng::Collider>(GetComponent<eng::Collider>());
    if (!ren) ren = eng::Ref<eng::MeshRenderer>(GetComponentInChildren<eng::MeshRenderer>(true));
    if (eng::GameObject* m = model.Get()) m->SetActive(true);
    // The override set starts from the controller's own clips and replaces just ClipPick, so an
    // animator without a controller is skipped.
    if (eng::Animator* a = animPlayer.Get(); a && a->Controller()) {
        auto set = std::make_shared<eng::AnimatorOverrideController>(a->Controller()->clips);
        set->Override("ClipPick", ClipPickTool);
        a->SetOverrides(std::move(set));
    }
    if (Tools.empty()) eng::Log::Warning("Tool bundle '{}' holds no tools; it is never picked", gameObject().name());
}

void PrankToolBundle::Setup() {
    if (!SplashScene::isPickTool) return;
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    if (assets) (void)SpawnHighLight(assets->highLightPrankTool.Get());
}

void PrankToolBundle::Reset() {
    if (SplashScene::isPickTool) ReleaseHighLight(true);
}

void PrankToolBundle::SetPicked(bool value) {
    // Stored before the switch is tested, so isPicked() stays current even when the visuals are
    // left alone.
    picked = value;
    if (!SplashScene::isPickTool) return;
    if (eng::MeshRenderer* r = ren.Get()) {
        r->material().SetFloat("_IsFlicker", 0.f);
        r->material().SetColor("_EmissionColor", glm::vec4(0.f));
    }
    ReleaseHighLight(true);
    if (eng::GameObject* m = model.Get()) m->SetActive(false);
}

void PrankToolBundle::PlayToolAnim(const std::string& stateName) {
    if (eng::Animator* a = animPlayer.Get()) a->Play(stateName);
}

eng::Routine PrankToolBundle::RoutineAnimPick(eng::Ref<PlayerController> player) {
    if (!player || !SplashScene::isPickTool) co_return;
    // The wait comes from what AnimStartPick returns; the bundle's own clip has no say in its
    // length.
    MyWaitForSeconds wait(player->AnimStartPick(GetAnimationInfo(AnimationClipName::Pick), AnimPickStyle));
    PlayToolAnim("Pick");
    co_yield wait;
    // The player may be gone by the time the routine resumes, so the reference is tested again.
    if (!player) co_return;
    player->StopAnim(kFade);
    // The identity rotation: glm's quaternion constructor takes w first.
    if (PlayerSkinPrefab* s = player->skin.Get()) s->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace game
