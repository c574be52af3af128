/*
 * Brings the level's interface to a known state, then reacts to input, time and events. Awake
 * registers the instance, settles which level is played, subscribes, resets the controls and binds
 * the buttons; Start adds the music and the current orientation, and Update handles the marketing
 * key and the cooldown ring. Visibility has two separate layers: can_UI hides the whole interface
 * by its alpha, while canG_Controller gates the player's controls. Clicks on skip and full map go
 * out as GameEventsSystem events, and GameManager answers the skip.
 */
#include "game/play/GameScene.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/core/WaitForSecondCache.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/play/LevelCreator.h"
#include "game/play/MarketingMode.h"
#include "game/player/PlayerInput.h"
#include "game/ui/AudioManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SplashScene.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/hud/UI_PrankObjectiveProgress.h"

namespace game {
namespace {

template <typename T>
void SetShown(const eng::Ref<T>& ref, bool shown) {
    if (T* c = ref.Get()) c->gameObject().SetActive(shown);
}

void SetAlpha(const eng::Ref<eng::CanvasGroup>& group, float alpha) {
    if (eng::CanvasGroup* g = group.Get()) g->alpha = alpha;
}

}  // namespace

GameScene* GameScene::Instance() {
    if (GameScene* cached = instance.Get()) return cached;
    if (!eng::World::CurrentOrNull()) return nullptr;
    GameScene* found = eng::FindObjectOfType<GameScene>();
    instance = eng::Ref<GameScene>(found);
    return found;
}

const char* GameScene::CommentForScore(int score) {
    const char* comment = commentTextByScore.front().second;
    // Relies on the ascending table and keeps overwriting until the last match. A score of 45
    // passes 0, 1, 20 and 40 and ends with the comment for 40; a negative score keeps the first.
    for (const auto& [threshold, text] : commentTextByScore)
        if (threshold <= score) comment = text;
    return comment;
}

void GameScene::LoadAtLevel(int level) {
    SplashScene::SpawnRunManagers();
    UserData* userData = UserData::Instance();
    if (userData) userData->Init();
    // The level asked for becomes the one being played, reached if it was not, so that its win is
    // recorded as that level's and the next level follows it.
    LevelDataManager* levels = userData ? userData->levelDataManager.Get() : nullptr;
    // The level passed in counts from 1 and saved ones from 0, so asking for 5 unlocks and plays
    // 4. An out-of-range level leaves the saved progress alone.
    if (levels && level > 0 && level - 1 <= LevelDataManager::MaxLevel) {
        levels->UnlockThrough(level - 1);
        levels->SetPlayingLevel(level - 1);
    }
    // Set before the load because Awake in the new scene reads it.
    startLevel = level;
    eng::SceneManager::LoadScene("GameScene");
}

// The level being played, counted from 0 (a level from the command line counts from 1).
int GameScene::PlayingLevel() {
    if (startLevel > 0) return startLevel - 1;
    const UserData* user = UserData::Instance();
    const LevelDataManager* levels = user ? user->levelDataManager.Get() : nullptr;
    return levels ? levels->playingLevel() : 0;
}

void GameScene::Awake() {
    instance = eng::Ref<GameScene>(this);
    // A level asked for on the command line is built instead of the saved one.
    if (LevelCreator* creator = eng::FindObjectOfType<LevelCreator>(true); creator && startLevel > 0)
        creator->startLevel = startLevel;
    // Asked for once: the saved playing level names it from now on, and the levels after it.
    if (const UserData* user = UserData::Instance();
        startLevel > 0 && user && user->levelDataManager && user->levelDataManager->playingLevel() == startLevel - 1)
        startLevel = 0;
    Subscribe();
    ResetInterface();
    // Has to follow ResetInterface, which leaves the control group interactable; in the other
    // order the group would accept input from the start.
    SetEnableControl(false);
    // Also after the reset: with marketing off, this shows the skip button that the reset hid.
    OnToggleAdsAndUI(MarketingMode::MarketingOn());
    SetShown(rct_cooldown, false);
    BindButtons();
    SetShown(btn_toggleUI, MarketingMode::MarketingOn());
    // startLevel is cleared above only when the saved level matches it, so the number shown is the
    // same either way.
    if (eng::Text* label = tmp_level.Get()) label->text = fmt::format("Level \n {}", PlayingLevel() + 1);
    SetShown(img_HintMove, false);
    if (PopupManager* popups = PopupManager::Instance()) popups->OnSetupCamera(CameraUI.Get());
}

void GameScene::Start() {
    BaseScene::Start();
    eng::StartRoutine(*this, MusicRoutine());
    OnToggleAdsAndUI(MarketingMode::MarketingOn());
    // The event is raised only on a change, so a scene opened with the screen already turned must
    // apply the stored orientation itself.
    OnDeviceOrientChange(GameEventsSystem::currentOrient);
}

void GameScene::OnDestroy() {
    Unsubscribe();
    eng::Tweens::Kill(static_cast<const void*>(this));
    BaseScene::OnDestroy();
    // If another scene has registered itself in Awake by now, its entry must survive the end of
    // this one.
    if (instance.Get() == this) instance.Reset();
}

void GameScene::Update() {
    if (eng::Input::MarketingTogglePressed()) MarketingMode::Toggle();
    TickCooldown();
}

// Every control starts hidden or empty; the warm-up and the hub bring them in.
void GameScene::ResetInterface() {
    SetShown(rct_ToolUse, false);
    SetShown(rct_ToolPick, false);
    if (eng::CanvasGroup* group = canG_Controller.Get()) {
        group->alpha = 0.f;
        group->interactable = group->blocksRaycasts = true;
    }
    if (eng::Text* count = tmp_prankCount.Get())
        count->text = UI_PrankObjectiveProgress::CounterText(UI_PrankObjectiveProgress::TallyOf(GameManager::Instance()));
    SetShown(btn_SkipAnim, false);
    SetShown(rct_cooldown, false);
    SetShown(tgl_scope, false);
    if (BoosterButton* booster = btnBooster.Get()) booster->Hide();
}

void GameScene::BindButtons() {
    if (eng::Button* setting = btn_Setting.Get()) {
        setting->onClick.RemoveAllListeners();
        setting->onClick.AddListener([this] { OnClickSetting(); });
    }
    if (eng::Toggle* scope = tgl_scope.Get()) {
        scope->onValueChanged.RemoveAllListeners();
        scope->onValueChanged.AddListener([this](bool on) { OnViewFullMap(on); });
    }
    if (eng::Button* skip = btn_SkipAnim.Get()) skip->onClick.AddListener([this] { OnClickSkip(); });
    if (eng::Button* toggle = btn_toggleUI.Get()) toggle->onClick.AddListener([] { MarketingMode::Toggle(); });
}

void GameScene::ActiveUI(bool activated) { SetAlpha(can_UI, activated && !MarketingMode::MarketingOn() ? 1.f : 0.f); }

void GameScene::SetEnableControl(bool enab) {
    if (eng::CanvasGroup* group = canG_Controller.Get()) {
        // Ends a fade still running, which carries the group as its id, so two tweens do not write
        // the same alpha. The new fade starts from the current alpha and does not jump.
        eng::Tweens::Kill(static_cast<const void*>(group));
        // The fade can outlive the group, so the callback holds a reference it can test.
        const eng::Ref<eng::CanvasGroup> ref(group);
        eng::Tweens::Value(group->alpha, enab ? 1.f : 0.f, kControlFade, [ref](float a) {
            if (ref) ref->alpha = a;
        })->SetId(group);
        // Input switches at once; only the look takes the length of the fade to follow.
        group->interactable = group->blocksRaycasts = enab;
    }
    // Switching the stick off lets go of it, so a held finger does not keep the player walking.
    const PlayerInput* input = PlayerInput::Instance();
    if (eng::Joystick* stick = input ? input->joystickMovement.Get() : nullptr) stick->gameObject().SetActive(enab);
}

void GameScene::OnToggleAdsAndUI(bool activated) {
    SetAlpha(can_UI, activated ? 0.f : 1.f);
    SetShown(btn_SkipAnim, !activated);
}

void GameScene::StartCooldown(float v) {
    cooldown = _cooldown = v;
    SetShown(rct_cooldown, true);
    if (eng::Image* fill = img_cooldown.Get()) fill->fillAmount = 1.f;
}

void GameScene::TickCooldown() {
    const eng::RectTransform* ring = rct_cooldown.Get();
    // cooldown is the full length and _cooldown what is left. Testing for 0 also keeps the
    // division below valid: 3 s left of 4 gives a fill of 0.75.
    if (!ring || !ring->gameObject().activeSelf() || cooldown == 0.f || _cooldown <= 0.f) return;
    _cooldown -= eng::Time::deltaTime();
    if (eng::Image* fill = img_cooldown.Get()) fill->fillAmount = _cooldown / cooldown;
    if (_cooldown <= 0.f) SetShown(rct_cooldown, false);
}

void GameScene::OnClickSetting() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("BtnClick");
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(PopupID::PopupSettingInGame);
}

void GameScene::OnClickSkip() {
    SetEnableControl(true);
    SetShown(btn_SkipAnim, false);
    // GameManager::OnSkipAnim listens to this and acts on it only while the state is WarmUp.
    GameEventsSystem::OnSkipAnim.Invoke();
}

void GameScene::OnViewFullMap(bool on) { GameEventsSystem::OnViewFullMap.Invoke(on); }

// The opening tune, then the level's loop from a second before the opening ends.
eng::Routine GameScene::MusicRoutine() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) co_return;
    const float length = audio->PlayMusic("GameBegin");
    co_yield WaitForSecondCache::GetWFSCache(length - 1.f);
    // Looked up again because the manager may have gone during the wait.
    if (AudioManager* still = AudioManager::Instance()) still->PlayMusic("GameMain");
}

}  // namespace game
