#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "game/characters/AnimationInfo.h"
#include "game/data/ItemID.h"
#include "game/enemies/EnemyTask.h"

namespace game {

class EnemyController;

// Base of every level object the characters interact with (prank targets, tool bundles, hiding
// places): its identity and anchor, the poses the enemy and the player take while they animate
// with it, its own animators and clip records, its part of the enemy's schedule, and copies of its
// materials so that a shader switch on this object touches no other. The level layout calls Reset
// on every item and Setup on the ones its level uses; everything else goes through the subclasses.
class Item : public eng::Component {
public:
    // The first record of animationInfos for that clip, or none.
    [[nodiscard]] AnimationInfo* GetAnimationInfo(AnimationClipName clipName);
    // World position of the anchor `Tf`, or of the object itself when no anchor is set.
    [[nodiscard]] glm::vec3 GetPos() const;
    [[nodiscard]] eng::Transform* GetT() const { return Tf.Get(); }
    // The authored pose, else the animator's transform, else none (the character stays put).
    [[nodiscard]] eng::Transform* GetEnemyAnimTf() const;
    [[nodiscard]] eng::Transform* GetPlayerAnimTf() const;
    // Draws back faces too while on: the trap camera looks at the object from odd angles.
    void SetDisableCulling(bool isOn);
    [[nodiscard]] const std::vector<eng::MaterialPtr>& InstanceMaterials() const { return instanceMats; }
    [[nodiscard]] eng::GameObject* HighLight() const { return highLight.Get(); }

    virtual void Setup() {}
    virtual void Reset() {}
    [[nodiscard]] virtual bool IsReady() const { return false; }
    // The enemy's ordinary use of the object; the base waits one frame.
    [[nodiscard]] virtual eng::Routine PlayEnemyUseAnim(eng::Ref<EnemyController> enemy);

    // Creation: collects the materials, applies the authoring rules and listens for the repair.
    // Overrides call it first.
    void Awake() override;

    bool isActive = false;
    ItemID itemID = ItemID::None;
    eng::Ref<eng::Transform> Tf;
    eng::Ref<eng::Transform> highLightTf;
    eng::Ref<eng::Transform> enemyAnimTf;
    eng::Ref<eng::Transform> playerAnimTf;
    std::vector<std::shared_ptr<EnemyTask>> enemyTasks;
    eng::Ref<eng::Animator> animEnemy;
    eng::Ref<eng::Animator> animPlayer;
    std::vector<AnimationInfo> animationInfos;
    std::vector<eng::Ref<eng::MeshRenderer>> renderersAlong;

    template <typename B>
    static void DescribeItem(B& f, bool withId);

protected:
    // Takes a marker from the pool at highLightTf, as a child of this object; none without an anchor.
    [[nodiscard]] eng::GameObject* SpawnHighLight(eng::GameObject* marker);
    void ReleaseHighLight(bool forget);
    // Builds an override set on `animator` and swaps the placeholder clips named after records.
    void OverrideRecordClips(eng::Animator& animator);

    eng::Ref<eng::GameObject> highLight;
    std::vector<eng::MaterialPtr> instanceMats;

private:
    void CollectMaterials();
    void ApplyAuthoringRules();
    void OnEnemyStartFix(EnemyController* enemy, Item* item);
};

template <typename B>
void Item::DescribeItem(B& f, bool withId) {
    f.Field("isActive", &Item::isActive);
    if (withId) f.Field("itemID", &Item::itemID);
    f.Field("Tf", &Item::Tf)
        .Field("highLightTf", &Item::highLightTf)
        .Field("enemyAnimTf", &Item::enemyAnimTf)
        .Field("playerAnimTf", &Item::playerAnimTf)
        .Field("enemyTasks", &Item::enemyTasks)
        .Field("animEnemy", &Item::animEnemy)
        .Field("animPlayer", &Item::animPlayer)
        .Field("animationInfos", &Item::animationInfos)
        .Field("renderersAlong", &Item::renderersAlong);
}

}  // namespace game
