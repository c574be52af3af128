#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CustomButton.h"
#include "game/core/Singleton.h"

namespace game {

class EnemyController;
class EnemyTask;

// The enemy's badge on the game screen: his face (angry while he hunts the player), the object of
// his current task, his anger bar (full at the score where he starts to hunt) and a line from his
// head to the badge's marker box, which stays on screen even when he is off it. Holding the badge
// makes the camera follow him.
class UI_EnemyState : public Singleton<UI_EnemyState> {
public:
    static constexpr float kHeadHeight = 2.f;

    // The level's set-up: the enemy's face, his task changes and the hold on the badge.
    virtual void Init();
    // Only while playing: a press follows the enemy, a release leaves the zoom.
    void OnZoomEnemy(bool isZoom);

    eng::Ref<CustomButton> customButton;
    eng::Ref<eng::Image> imgTask;
    eng::Ref<eng::Image> angryBar;
    eng::Ref<eng::Image> iconEnemy;
    eng::Ref<eng::ParticleSystem> angryPaticle;
    eng::Ref<eng::RectTransform> rct_Line;
    eng::Ref<eng::RectTransform> rct_Target;
    float maxLength = 250.f;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnEnemyTaskChange(EnemyTask* task);
    void SetAngryLook(bool angry);
    void PlaceMarker(const EnemyController& enemy);

    eng::Ref<eng::RectTransform> rct_parent;
};

}  // namespace game
