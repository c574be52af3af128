#include "game/operaking/OperaKingGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/operaking/OperaKingGameManager.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"

namespace game {
namespace {

[[nodiscard]] int PlayingLevel() {
    const UserData* data = UserData::Instance();
    const LevelDataManager* levels = data ? data->levelDataManager.Get() : nullptr;
    return levels ? levels->playingLevel() : 0;
}

}  // namespace

OperaKingGameScene* OperaKingGameScene::Instance() {
    if (OperaKingGameScene* alive = instance.Get()) return alive;
    eng::World* world = eng::World::CurrentOrNull();
    OperaKingGameScene* found = world ? world->FindObjectOfType<OperaKingGameScene>(true) : nullptr;
    instance = eng::Ref<OperaKingGameScene>(found);
    return found;
}

void OperaKingGameScene::Awake() {
    PopupManager::OnCloseDoneEvent.AddListener(this, &OperaKingGameScene::OnPopupClosed);
    if (PopupManager* popups = PopupManager::Instance()) popups->OnSetupCamera(CameraUI.Get());
}

void OperaKingGameScene::Start() {
    BaseScene::Start();
    if (OperaKingGameManager* manager = OperaKingGameManager::Instance()) manager->Init();
    BindButtons();
    if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->play_level(PlayingLevel());
    eng::StartRoutine(*this, IEMusic());
}

void OperaKingGameScene::BindButtons() {
    Popup::Bind(btnSetting, [this] { OpenSettings(); });
    Popup::Bind(btnStart, [this] { OnStartPressed(); });
    if (CustomButton* move = btnMove.Get()) {
        move->gameObject().SetActive(false);
        move->onDown.RemoveAllListeners();
        move->onUp.RemoveAllListeners();
        move->onDown.AddListener([this] { buttonHeld = true; });
        move->onUp.AddListener([this] { buttonHeld = false; });
    }
}

// The round stops at the tap, before the popup's opening animation, and lets go of any dash.
void OperaKingGameScene::OpenSettings() {
    Popup::PlaySound("BtnClick");
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    if (!paused) {
        paused = true;
        timeScaleBeforePause = eng::Time::timeScale();
        eng::Time::SetTimeScale(0.f);
        buttonHeld = false;
        SetMoving(false);
    }
    popups->OpenPopup(PopupID::PopupSettingInGame);
    eng::StartRoutine(*this, IEResumeIfSettingsMissing());
}

// The popup loads in the background; one that could not be loaded leaves nothing to close, so the
// round goes on by itself (real time, as the round's own is stopped).
eng::Routine OperaKingGameScene::IEResumeIfSettingsMissing() {
    co_yield eng::WaitForSecondsRealtime{kSettingsLoadGrace};
    const PopupManager* popups = PopupManager::Instance();
    if (!popups || !popups->IsPopupActive(PopupID::PopupSettingInGame)) Resume();
}

void OperaKingGameScene::OnPopupClosed(PopupID id) {
    if (id == PopupID::PopupSettingInGame) Resume();
}

void OperaKingGameScene::Resume() {
    if (!paused) return;
    paused = false;
    eng::Time::SetTimeScale(timeScaleBeforePause);
}

void OperaKingGameScene::OnStartPressed() {
    if (started) return;
    started = true;
    if (eng::Button* start = btnStart.Get()) start->gameObject().SetActive(false);
    if (CustomButton* move = btnMove.Get()) move->gameObject().SetActive(true);
    if (OperaKingGameManager* manager = OperaKingGameManager::Instance()) manager->Run();
}

bool OperaKingGameScene::IsMoveHeld() const {
    return buttonHeld || eng::Input::GetKey(eng::KeyCode::Space) || eng::Input::GetPadButton(eng::Input::PadButton::A);
}

// The held state is read afresh every frame, so a release that never arrived (focus lost) cannot
// leave the player dashing once input is cleared.
void OperaKingGameScene::Update() {
    if (!started || paused) return;
    SetMoving(IsMoveHeld());
}

void OperaKingGameScene::SetMoving(bool value) {
    if (value == moving) return;
    moving = value;
    if (OperaKingGameManager* manager = OperaKingGameManager::Instance()) manager->MovePlayer(value);
}

void OperaKingGameScene::OnApplicationPause(bool paused) {
    if (!paused) return;
    buttonHeld = false;
    SetMoving(false);
}

// Leaving through the settings' quit button must not take a stopped clock to the menu.
void OperaKingGameScene::OnDestroy() {
    PopupManager::OnCloseDoneEvent.RemoveListener(this, &OperaKingGameScene::OnPopupClosed);
    Resume();
    BaseScene::OnDestroy();
    if (instance.Get() == this) instance.Reset();
}

eng::Routine OperaKingGameScene::IEMusic() {
    AudioManager* audio = AudioManager::Instance();
    const float length = audio ? audio->PlayMusic("GameBegin") : 0.f;
    co_yield eng::WaitForSeconds{length - 1.f};
    // Once the round runs, its stages own the music: the main tune would cut the stage's short.
    if (started) co_return;
    if (AudioManager* later = AudioManager::Instance()) later->PlayMusic("GameMain");
}

}  // namespace game
