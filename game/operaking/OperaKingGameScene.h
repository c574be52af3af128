#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Selectable.h"
#include "game/core/CustomButton.h"
#include "game/ui/BaseScene.h"
#include "game/ui/PopupID.h"

namespace game {

// The arena scene's controller. Its first frame sets the round up and waits for the start button;
// from then on the move button (held with a finger, or the whole arena held anywhere), Space and a
// game controller's A button all make the player dash while any of them is held. Losing the
// window's focus or pausing lets go of all of them, so no dash is left stuck. The settings popup
// stops the round's time from the tap that opens it until it has closed, so the chasers and the
// clock wait for the player.
class OperaKingGameScene : public BaseScene {
public:
    // How long the settings popup may take to appear before the round goes on without it.
    static constexpr float kSettingsLoadGrace = 1.f;

    [[nodiscard]] static OperaKingGameScene* Instance();

    // The start button's action: hides it, shows the move button and runs the round.
    void OnStartPressed();
    // Whether any of the move inputs is held now.
    [[nodiscard]] bool IsMoveHeld() const;
    // Whether the settings popup holds the round still.
    [[nodiscard]] bool IsPaused() const { return paused; }

    eng::Ref<eng::Button> btnSetting;
    eng::Ref<eng::Button> btnStart;
    eng::Ref<CustomButton> btnMove;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void BindButtons();
    void SetMoving(bool moving);
    void OpenSettings();
    void OnPopupClosed(PopupID id);
    void Resume();
    eng::Routine IEResumeIfSettingsMissing();
    eng::Routine IEMusic();

    bool buttonHeld = false;
    bool moving = false;
    bool started = false;
    bool paused = false;
    float timeScaleBeforePause = 1.f;

    static inline eng::Ref<OperaKingGameScene> instance{};
};

}  // namespace game
