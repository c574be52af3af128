/*
 * Prepares a level object for the characters and serves their lookups. Creation gathers the
 * renderers' materials, adjusts the authored records and subscribes to the repair event; later
 * calls find clip records, resolve poses with fallbacks and switch a shader property on the
 * gathered materials. The protected helpers let subclasses borrow a highlight marker from the pool
 * and put recorded clips into an animator, and those clip lookups rely on the records having been
 * adjusted first.
 */
#include "game/level/Item.h"

#include <glm/gtc/quaternion.hpp>

#include "game/characters/AnimationClipName.h"
#include "game/core/EnumUtil.h"
#include "game/core/ObjectPoolManager.h"
#include "game/enemies/EnemyTask.h"
#include "game/play/GameEventsSystem.h"

namespace game {
namespace {
eng::Transform* AnimatorTransform(const eng::Ref<eng::Animator>& anim) {
    eng::Animator* a = anim.Get();
    return a ? &a->transform() : nullptr;
}
}  // namespace

AnimationInfo* Item::GetAnimationInfo(AnimationClipName clipName) {
    for (AnimationInfo& info : animationInfos)
        if (info.clipName == clipName) return &info;
    return nullptr;
}

glm::vec3 Item::GetPos() const {
    const eng::Transform* anchor = Tf.Get();
    return anchor ? anchor->position() : transform().position();
}

eng::Transform* Item::GetEnemyAnimTf() const {
    if (eng::Transform* pose = enemyAnimTf.Get()) return pose;
    return AnimatorTransform(animEnemy);
}

eng::Transform* Item::GetPlayerAnimTf() const {
    if (eng::Transform* pose = playerAnimTf.Get()) return pose;
    return AnimatorTransform(animPlayer);
}

void Item::SetDisableCulling(bool isOn) {
    for (const eng::MaterialPtr& m : instanceMats) {
        // Written both as a float and as an int, so the switch holds whichever way the property is
        // read.
        m->SetFloat("_DisableCulling", isOn ? 1.f : 0.f);
        m->SetInt("_DisableCulling", isOn ? 1 : 0);
    }
}

eng::Routine Item::PlayEnemyUseAnim(eng::Ref<EnemyController> /*enemy*/) { co_yield nullptr; }

void Item::Awake() {
    CollectMaterials();
    ApplyAuthoringRules();
    GameEventsSystem::OnEnemyStartFix.AddListener(this, &Item::OnEnemyStartFix);
}

// Renderers hand out their own material copies, so later property changes touch this object only.
void Item::CollectMaterials() {
    // Filled locally and moved in at the end, so a second call would replace the list and not
    // append to it.
    std::vector<eng::MaterialPtr> mats;
    for (eng::MeshRenderer* r : gameObject().GetComponentsInChildren<eng::MeshRenderer>(true))
        for (const eng::MaterialPtr& m : r->materials()) mats.push_back(m);
    // A renderer that is also a child adds its materials twice; SetDisableCulling then just writes
    // the same value again.
    for (const eng::Ref<eng::MeshRenderer>& along : renderersAlong)
        if (eng::MeshRenderer* r = along.Get())
            for (const eng::MaterialPtr& m : r->materials()) mats.push_back(m);
    instanceMats = std::move(mats);
}

// What the editor keeps true of authored items: their schedule entries belong to them, and the
// springing clip is looked up under DinhTrap. The one record a set-up may append later must not
// move the others, which characters point into while they play them.
void Item::ApplyAuthoringRules() {
    for (const auto& task : enemyTasks)
        if (task) task->itemID = itemID;
    // After this a lookup under Trigger finds nothing, so callers must ask for DinhTrap.
    for (AnimationInfo& info : animationInfos)
        if (info.clipName == AnimationClipName::Trigger) info.clipName = AnimationClipName::DinhTrap;
    // With three authored records the capacity becomes at least four: one emplace_back leaves the
    // old addresses valid, a second may not.
    animationInfos.reserve(animationInfos.size() + 1);
}

void Item::OnEnemyStartFix(EnemyController* /*enemy*/, Item* item) {
    // The event names the item being repaired, and the others ignore it.
    if (item == this) SetDisableCulling(false);
}

eng::GameObject* Item::SpawnHighLight(eng::GameObject* marker) {
    eng::Transform* at = highLightTf.Get();
    if (!marker || !at) return nullptr;
    // The quaternion constructor takes w first, so this is the identity rotation.
    eng::GameObject* copy = ObjectPoolManager::Spawn(marker, at->position(), glm::quat(1.f, 0.f, 0.f, 0.f));
    if (copy) copy->transform().SetParent(&transform(), true);
    highLight = eng::Ref<eng::GameObject>(copy);
    return copy;
}

void Item::ReleaseHighLight(bool forget) {
    if (eng::GameObject* marker = highLight.Get()) ObjectPoolManager::Unspawn(marker);
    if (forget) highLight = {};
}

void Item::OverrideRecordClips(eng::Animator& animator) {
    const eng::AnimatorController* controller = animator.Controller();
    if (!controller) return;
    // Built anew from the controller's own clips, so a repeated call starts from the placeholders
    // and not from earlier overrides.
    auto set = std::make_shared<eng::AnimatorOverrideController>(controller->clips);
    for (const AnimationClipName name : EnumUtil::FromEnumToArray<AnimationClipName>()) {
        const AnimationInfo* info = GetAnimationInfo(name);
        // A record without a clip, or one whose state name the controller lacks, is passed over
        // and the placeholder stays.
        if (info && info->clip && controller->clips.count(ClipStateName(name))) set->Override(ClipStateName(name), info->clip);
    }
    animator.SetOverrides(std::move(set));
}

}  // namespace game
