#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/ItemID.h"
#include "game/level/ToolInfo.h"
#include "game/play/Orient.h"
#include "game/ui/BaseScene.h"

namespace game {

class BoosterButton;
class EnemyController;
class Item;
class PlayerController;
class PrankObjective;
class PrankToolBundle;

// The controller of the game scene: the level's interface that is not the HUD proper. It holds the
// joystick's control group, the pick-tool and use-tool panels, the settings, skip and full-map
// buttons, the level label, the cooldown ring, the move hint and the marketing toggle. Hub events
// switch the controls on and off and show the panels; at game over it opens the win popup 2.5 s of
// game time later, or the lose popup at once.
//
// The controls start disabled and come on with the warm-up's zoom-out, the skip button, a failed
// set-up and the enemy starting a repair; they go off while the camera is zoomed, while the enemy is
// surprised by a trap, when the player is caught and at game over. Space (or btn_toggleUI) flips the
// marketing mode, which hides the whole interface for recording.
class GameScene : public BaseScene {
public:
    // Score thresholds and the win popup's comment, in ascending order.
    static constexpr std::array<std::pair<int, const char*>, 5> commentTextByScore{{
        {0, "MAYBE NEXT TIME!"}, {1, "OKAY!"}, {20, "GOOD JOB!"}, {40, "FABULOUS!"}, {60, "AMAZING!"}}};
    static constexpr float kWinPopupDelay = 2.5f;
    static constexpr float kControlFade = 1.f;
    static constexpr float kPanelAnim = 0.35f;
    // How long the in-level booster offers stay up, in seconds of game time.
    static constexpr float kBoosterOfferSeconds = 20.f;

    // The cached scene, else an active GameScene found in the world (then cached), else none.
    [[nodiscard]] static GameScene* Instance();
    // The comment of the last threshold at most `score` (the first one below every threshold).
    [[nodiscard]] static const char* CommentForScore(int score);

    // A run started at a level from the command line: the run's managers and the player's data come
    // up as the splash would bring them, then the game scene loads and builds level `level`.
    static void LoadAtLevel(int level);

    // Shows the whole interface (never in marketing mode) or hides it.
    virtual void ActiveUI(bool activated);
    // Fades the control group in or out over a second and gates it and the joystick; disabling
    // lets go of the joystick as a lifted finger would.
    void SetEnableControl(bool enab);
    // The marketing mode went on (interface hidden, no skip button) or off.
    void OnToggleAdsAndUI(bool activated);
    // Shows the cooldown ring full; it empties over `v` seconds of game time, then hides.
    void StartCooldown(float v);

    eng::Ref<eng::CanvasGroup> canG_Controller;
    eng::Ref<eng::RectTransform> rct_ToolUse;
    eng::Ref<eng::RectTransform> rct_ToolPick;
    // The tool cells of the two panels; a cell shows the tool's name and count in its Text.
    std::vector<eng::Ref<eng::RectTransform>> buttonsUseTool;
    std::vector<eng::Ref<eng::RectTransform>> buttonsPickTool;
    eng::Ref<eng::RectTransform> img_HintMove;
    eng::Ref<eng::Button> btn_Setting;
    eng::Ref<eng::Button> btn_SkipAnim;
    eng::Ref<eng::Toggle> tgl_scope;
    eng::Ref<eng::Text> tmp_prankCount;
    eng::Ref<eng::Text> tmp_level;
    eng::Ref<eng::RectTransform> rct_cooldown;
    eng::Ref<eng::Image> img_cooldown;
    eng::Ref<eng::Button> btn_toggleUI;
    // The in-level booster offer: a paid booster on the first move of every level after the first.
    eng::Ref<BoosterButton> btnBooster;
    eng::Ref<eng::CanvasGroup> can_UI;
    eng::Ref<eng::Canvas> canScaler_UI;
    eng::Ref<eng::CanvasGroup> can_UI_toggle;

    // The level a run from the command line builds instead of the saved playing level; 0 for none.
    static inline int startLevel = 0;

    [[nodiscard]] float cooldownLeft() const { return _cooldown; }
    // The level being played, counted from 0 (a level from the command line counts from 1).
    [[nodiscard]] static int PlayingLevel();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ResetInterface();
    void BindButtons();
    void ShowLevelLabel();
    void TickCooldown();
    void OnClickSetting();
    void OnClickSkip();
    void OnViewFullMap(bool on);
    eng::Routine MusicRoutine();
    eng::Routine OpenWinPopupLater();

    void OnEndWarmup();
    void OnEndTutorial();
    void OnPlayerBeginGameMoving();
    void OnPlayerUseToolFail(const std::vector<ToolInfo>& tools, PrankObjective* target);
    void OnEnemyStartFix(EnemyController* enemy, Item* item);
    void OnEnemySurprise(EnemyController* enemy, PrankObjective* target);
    void OnPlayerEnterPickTool(PrankToolBundle* bundle);
    void OnPlayerExitPickTool();
    void OnPlayerPickToolSuccess(PrankToolBundle* bundle);
    void OnPlayerEnterUseTool(PrankObjective* target, const std::vector<ToolInfo>& tools, bool canUse);
    void OnPlayerExitUseTool(PrankObjective* target);
    void OnPlayerUseToolSuccess(PrankObjective* target);
    void OnPlayerHasBeenCaught(EnemyController* enemy, PlayerController* player);
    void OnCameraSetZoom(bool zoom);
    void OnGameOver(bool win);
    void OnDeviceOrientChange(Orient orient);
    void HideSkipAndScope();
    // The booster offered on the first move of level `level` (counted from 0); none on the first
    // level or when the catalogue offers nothing.
    [[nodiscard]] static ItemID BoosterForFirstMove(int level);

    static inline eng::Ref<GameScene> instance{};
    float cooldown = 0.f;
    float _cooldown = 0.f;
    // The joystick has been moved in this level (the move hint is then not shown again).
    bool isBeginGameMoving = false;
};

}  // namespace game
