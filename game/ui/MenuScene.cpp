/*
 * Drives the menu from button presses, coin changes, touches and device turns. Start fills the
 * screen once; after that a level step stores the clamped choice in the level data and redraws
 * label, arrows, preview and score from there, so the scene keeps no level of its own. Awake and
 * Start register listeners on objects outside the scene, and OnDestroy takes them off again.
 * Without user data the menu shows level 0.
 */
#include "game/ui/MenuScene.h"

#include <algorithm>
#include <string>

#include "engine/app/DebugPanelSwitch.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/data/ItemIDNames.h"
#include "game/data/ItemManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/SpriteManager.h"
#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/ui/AudioManager.h"
#include "game/ui/Loader.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"

namespace game {
namespace {

LevelDataManager* Levels() {
    UserData* userData = UserData::Instance();
    return userData ? userData->levelDataManager.Get() : nullptr;
}

ItemManager* Items() {
    UserData* userData = UserData::Instance();
    return userData ? userData->itemManager.Get() : nullptr;
}

void CountText(const eng::Ref<eng::Text>& text, long long from, long long to, float seconds) {
    eng::Text* t = text.Get();
    if (!t) return;
    // A count still running on this text would keep writing its own numbers over the new ones.
    eng::Tweens::Kill(static_cast<const eng::Object*>(t));
    const eng::Ref<eng::Text> ref = text;
    eng::Tweens::Counter(from, to, seconds, [ref](const std::string& s) {
        if (ref) ref->text = s;
    })->SetTarget(*t);
}

void SetShown(const eng::Ref<eng::Button>& button, bool shown) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(shown);
}

}  // namespace

// Three objectives worth 10, 20 and 30 points give 50 + 150 + 300 = 500; an empty list gives 50.
int MenuScene::ScorePreview(const std::vector<MenuLevelPreview::Objective>& objectives) {
    int points = 0;
    for (const auto& o : objectives) points += o.prankPoint;
    return 50 + 50 * static_cast<int>(objectives.size()) + 5 * points;
}

void MenuScene::Awake() {
    instance = eng::Ref<MenuScene>(this);
    GameEventsSystem::OnDeviceOrientChange.AddListener(this, &MenuScene::OnDeviceOrientChange);
    if (eng::GameObject* dir = rct_dir.Get()) dir->SetActive(true);
}

void MenuScene::Start() {
    BaseScene::Start();
    ItemManager* items = Items();
    // Called by hand to count up from 0 to the coins already owned; the listener added below
    // reports only later changes.
    if (items) OnItemChange(ItemID::Coin, items->Item(ItemID::Coin));
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->PlayMusic("GameMain");
    if (PopupManager* popups = PopupManager::Instance()) popups->OnSetupCamera(CameraUI.Get());
    if (audio) audio->PlayMusic("main_menu");
    BindButtons();
    RefreshLevel();
    ShowPreview();
    if (items) items->OnItemChange.AddListener(this, &MenuScene::OnItemChange);
}

// The testers' hidden corner: taps are counted wherever they land, over buttons too, since the
// corner is meant to be found only by those who know it is there.
void MenuScene::Update() {
    const glm::vec2 screen(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()));
    // Unscaled time keeps the tap window in real seconds whatever the game's time scale.
    const double now = eng::Time::unscaledTimeAsDouble();
    // Only Began touches reach Tap: a finger held in the corner would otherwise count again on
    // each frame.
    for (const eng::Touch& touch : eng::Input::touches())
        if (touch.phase == eng::TouchPhase::Began && cornerTaps.Tap(touch.position, screen, now))
            eng::DebugPanelSwitch::Toggle();
}

void MenuScene::OnDestroy() {
    BaseScene::OnDestroy();
    GameEventsSystem::OnDeviceOrientChange.RemoveListener(this, &MenuScene::OnDeviceOrientChange);
    if (ItemManager* items = Items()) items->OnItemChange.RemoveListener(this, &MenuScene::OnItemChange);
    // Clears the slot only if it is still this menu's, since a newer menu's Awake may already have
    // filled it.
    if (instance.Get() == this) instance.Reset();
}

void MenuScene::BindButtons() {
    Popup::Bind(btnPlay, [this] { OnPlay(); });
    Popup::Bind(btn_PrevLevel, [this] { OnPrevLevel(); });
    Popup::Bind(btn_NextLevel, [this] { OnNextLevel(); });
    Popup::Bind(btnSetting, [this] { OnSetting(); });
    Popup::Bind(btn_Skin, [this] { OnSkin(); });
}

// Levels count from 0 but read from 1: playing 2 with highest 4 shows "Level 3" and both arrows,
// while playing 4 hides the next arrow.
void MenuScene::RefreshLevel() {
    const LevelDataManager* levels = Levels();
    const int playing = levels ? levels->playingLevel() : 0;
    const int highest = levels ? levels->highestLevel() : 0;
    if (eng::Text* text = txtLevel.Get()) text->text = "Level " + std::to_string(playing + 1);
    SetShown(btn_PrevLevel, playing > 0);
    SetShown(btn_NextLevel, highest > 0 && playing < highest);
}

void MenuScene::StepLevel(int by) {
    Popup::PlaySound("BtnClick");
    // The clamp makes a step past either end stay put; it needs highestLevel() to be at least 0.
    if (LevelDataManager* levels = Levels())
        levels->SetPlayingLevel(std::clamp(levels->playingLevel() + by, 0, levels->highestLevel()));
    RefreshLevel();
    ShowPreview();
}

void MenuScene::OnPrevLevel() { StepLevel(-1); }
void MenuScene::OnNextLevel() { StepLevel(+1); }

void MenuScene::ShowPreview() {
    const LevelDataManager* levels = Levels();
    const auto objectives = levelPreview->CreatLevel(levels ? levels->playingLevel() : 0);
    CountText(tmp_scorePreview, 0, ScorePreview(objectives), kScoreCountSeconds);
    ShowObjectives(objectives);
}

void MenuScene::ShowObjectives(const std::vector<MenuLevelPreview::Objective>& objectives) {
    // Hides the slots first, or a level with fewer objectives would keep icons of the one before.
    for (const auto& image : img_objectivesPreview)
        if (image) image->gameObject().SetActive(false);
    const SpriteManager* sprites = SpriteManager::Instance();
    // Five slots and three objectives fill three; objectives beyond the slots get no icon but
    // still count in the score.
    const size_t shown = std::min(img_objectivesPreview.size(), objectives.size());
    for (size_t i = 0; i < shown; ++i) {
        eng::Image* image = img_objectivesPreview[i].Get();
        if (!image) continue;
        image->gameObject().SetActive(true);
        image->gameObject().SetName(std::string(EnumUtil::Name(objectives[i].id)));
        // The catalogue's sprites live for the whole run; the image only borrows one.
        const eng::Sprite* icon = sprites ? sprites->GetSprite(objectives[i].id) : nullptr;
        // An empty owner makes a pointer with no use count, so dropping it deletes nothing; a
        // shared_ptr built from icon alone would delete the catalogue's sprite.
        image->sprite.sprite = std::shared_ptr<const eng::Sprite>(std::shared_ptr<const eng::Sprite>(), icon);
    }
}

void MenuScene::OnPlay() {
    Popup::PlaySound("BtnClick");
    if (Loader* loader = Loader::GetInstance()) loader->LoadScene("GameScene", true);
}

void MenuScene::OnSetting() {
    Popup::PlaySound("BtnClick");
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(PopupID::PopupSetting);
}

void MenuScene::OnSkin() {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(PopupID::PopupSkins);
}

void MenuScene::OnItemChange(ItemID item, int endValue) {
    if (item != ItemID::Coin) return;
    CountText(tmp_curMoney, displayMoney, endValue, kCoinCountSeconds);
    // Set at once, not when the count ends: going from 100 to 150 and then to 170 mid-count, the
    // second count starts at 150.
    displayMoney = endValue;
}

void MenuScene::OnDeviceOrientChange(Orient orient) {
    if (eng::Canvas* c = canvasScaler.Get())
        c->referenceResolution = orient == Orient::Landscape ? glm::vec2(2400.f, 1280.f) : glm::vec2(720.f, 1280.f);
}

}  // namespace game
