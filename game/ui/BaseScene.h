#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/ui/SceneName.h"

namespace game {

// The controller every scene file carries (the splash and the menu derive from it; the game scene
// and the second mode use it as it is until their own controllers exist). On its first frame it
// records which scene started last and sets game time running; when its scene goes it hides every
// popup, so no dialog of one scene shows over the next.
class BaseScene : public eng::Component {
public:
    // The scene's interface camera; the popups draw through it.
    eng::Ref<eng::Camera> CameraUI;
    SceneName sceneName = SceneName::SplashScene;

    // The scene that started last.
    static inline SceneName currentSceneName = SceneName::SplashScene;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
