#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/ItemID.h"
#include "game/play/Orient.h"
#include "game/ui/BaseScene.h"
#include "game/ui/HiddenCornerTaps.h"
#include "game/ui/MenuLevelPreview.h"

namespace game {

// The menu: the playing level with its preview and score, stepping to the previous or next
// unlocked level, the coin counter, and the play, settings and skins buttons. Five quick taps in
// its top-left corner show or hide the testers' panel (HiddenCornerTaps), as F1 does.
class MenuScene : public BaseScene {
public:
    static constexpr float kCoinCountSeconds = 2.f;
    static constexpr float kScoreCountSeconds = 1.f;

    // 50 + 50 per objective + 5 per prank point.
    [[nodiscard]] static int ScorePreview(const std::vector<MenuLevelPreview::Objective>& objectives);

    void OnPlay();
    void OnPrevLevel();
    void OnNextLevel();
    void OnSetting();
    void OnSkin();
    // The coin counter counts to `endValue` (only for coins).
    void OnItemChange(ItemID item, int endValue);

    eng::Ref<eng::Canvas> canvasScaler;
    eng::Ref<eng::Button> btnPlay;
    eng::Ref<eng::Text> txtLevel;
    eng::Ref<eng::Button> btnSetting;
    eng::Ref<eng::Button> btn_PrevLevel;
    eng::Ref<eng::Button> btn_NextLevel;
    eng::Ref<eng::Button> btn_Skin;
    eng::Ref<eng::Text> tmp_curMoney;
    eng::Ref<eng::Text> tmp_scorePreview;
    eng::Ref<eng::RectTransform> rct_objGroup;
    std::vector<eng::Ref<eng::Image>> img_objectivesPreview;
    eng::Ref<eng::GameObject> rct_dir;

    [[nodiscard]] static MenuScene* Instance() { return instance.Get(); }
    // The house shown behind the menu; a preview that shows nothing until the level preview exists.
    static inline std::shared_ptr<MenuLevelPreview> levelPreview = std::make_shared<MenuLevelPreview>();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void RefreshLevel();
    void StepLevel(int by);
    void ShowPreview();
    void ShowObjectives(const std::vector<MenuLevelPreview::Objective>& objectives);
    void OnDeviceOrientChange(Orient orient);

    int displayMoney = 0;
    HiddenCornerTaps cornerTaps;

    static inline eng::Ref<MenuScene> instance{};
};

}  // namespace game
