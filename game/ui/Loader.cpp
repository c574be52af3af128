/*
 * Carries a scene change from cover to fade. LoadScene draws the cover and starts IELoad, which
 * polls the async operation each frame, then either calls OnContinue itself or ends and leaves
 * that to the button. OnContinue leads to FadeOut, whose IEHide switches the object off. The steps
 * share operation and onBtnNext, so a caller takes the loader from GetInstance before LoadScene to
 * start without an old action.
 */
#include "game/ui/Loader.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/core/SpawnPersistent.h"
#include "game/data/GameAssetsManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/SplashScene.h"

namespace game {
namespace {

// A splash background wins over the random choice; with neither, the null result clears the
// cover's sprite.
std::shared_ptr<const eng::Sprite> LoadingPicture() {
    if (const SplashScene* splash = SplashScene::Instance())
        if (auto sprite = splash->GetSplashBg()) return sprite;
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    if (!assets || assets->LoadingScreenSprite.empty()) return nullptr;
    const int count = static_cast<int>(assets->LoadingScreenSprite.size());
    return assets->LoadingScreenSprite[static_cast<size_t>(eng::Random::Range(0, count))].sprite;
}

void SetAlpha(eng::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

}  // namespace

Loader* Loader::GetInstance() {
    if (!instance) {
        if (Loader* made = SpawnPersistent<Loader>(kResourcePath))
            instance = eng::Ref<Loader>(made);
        else
            eng::Log::Error("{}: the loading screen cannot be made", kResourcePath);
    }
    if (Loader* loader = instance.Get()) {
        loader->onBtnNext = nullptr;
        return loader;
    }
    return nullptr;
}

void Loader::Awake() {
    if (eng::Button* next = btn_Next.Get()) next->onClick.AddListener([this] { OnContinue(); });
}

void Loader::LoadScene(const std::string& sceneName, bool autoContinue, std::function<void()> actionDone) {
    // ShowCover stops this object's routines, so it must run before IELoad is started, or it would
    // stop the new load too.
    ShowCover();
    if (!autoContinue) {
        // Reads operation at the press, not now: IELoad replaces it only after its first yield,
        // and until then it may still hold the previous load.
        onBtnNext = [this, actionDone = std::move(actionDone)] {
            if (operation) operation->allowSceneActivation = true;
            if (actionDone) actionDone();
        };
    }
    eng::StartRoutine(*this, IELoad(sceneName, autoContinue));
}

void Loader::ShowCover() {
    if (eng::Image* picture = img_game_bg.Get()) picture->sprite.sprite = LoadingPicture();
    gameObject().SetActive(true);
    // A fade from an earlier load may still have IEHide waiting, which would switch this new cover
    // off.
    eng::StopAllRoutines(*this);
    if (eng::Image* bg = img_bg.Get()) bg->gameObject().SetActive(true);
    SetAlpha(img_Overlay.Get(), 0.f);
    if (eng::Image* bar = img_LoadingBar.Get()) bar->fillAmount = 0.f;
    if (eng::CanvasGroup* under = gr_under.Get()) {
        // An unfinished fade would keep pulling alpha down and then switch img_bg off.
        eng::Tweens::Kill(under);
        under->alpha = 1.f;
    }
    if (eng::Text* text = txt_LoadingPercent.Get()) {
        eng::Tweens::Kill(text);
        text->color.a = 1.f;
        text->text = "Loading...";
    }
    if (eng::Button* next = btn_Next.Get()) next->interactable = false;
}

// Takes the name by value because the routine outlives the call that started it, and a reference
// could dangle.
eng::Routine Loader::IELoad(std::string sceneName, bool autoContinue) {
    co_yield nullptr;
    operation = eng::SceneManager::LoadSceneAsync(sceneName);
    operation->allowSceneActivation = autoContinue;
    while (!operation->isDone()) {
        ShowProgress(operation->progress());
        // With activation held back, 0.9 counts as ready. The routine ends here and the button's
        // click carries on through OnContinue.
        if (operation->progress() >= 0.9f && !autoContinue) {
            PromptForPress();
            co_return;
        }
        co_yield nullptr;
    }
    if (operation->failed()) {
        ReportFailure(sceneName);
        co_return;
    }
    OnContinue();
}

void Loader::ShowProgress(float progress) {
    // Shifted so that the 0.9 at which the prompt appears reads 100%; a load at 0.45 reads 55%.
    const float shown = progress + 0.1f;
    if (eng::Text* text = txt_LoadingPercent.Get())
        text->text = "Loading progress: " + std::to_string(static_cast<int>(std::lround(shown * 100.f))) + "%";
    if (eng::Image* bar = img_LoadingBar.Get()) bar->fillAmount = shown;
}

void Loader::PromptForPress() {
    if (eng::Text* text = txt_LoadingPercent.Get()) {
        text->text = "Press any key to continue...";
        const eng::Ref<eng::Text> ref(text);
        eng::Tweens::Value(1.f, 0.3f, kPromptPulseSeconds, [ref](float a) { SetAlpha(ref.Get(), a); })
            ->SetLoops(-1, eng::LoopType::Yoyo)
            .SetTarget(*text);
    }
    if (eng::Button* next = btn_Next.Get()) next->interactable = true;
}

void Loader::OnContinue() {
    if (onBtnNext) onBtnNext();
    FadeOut();
}

// The overlay's two loops of 0.5 s take it to opaque and back in 1 s, the same time IEHide waits;
// shortening kHideAfterSeconds alone would cut the flash short.
void Loader::FadeOut() {
    if (eng::CanvasGroup* under = gr_under.Get()) {
        const eng::Ref<eng::CanvasGroup> ref(under);
        const eng::Ref<eng::Image> bg = img_bg;
        eng::Tweens::Value(under->alpha, 0.f, kFadeSeconds, [ref](float a) {
            if (ref) ref->alpha = a;
        })->SetEase(eng::Ease::Linear).SetTarget(*under).OnComplete([bg] {
            if (bg) bg->gameObject().SetActive(false);
        });
    }
    if (eng::Image* overlay = img_Overlay.Get()) {
        const eng::Ref<eng::Image> ref(overlay);
        eng::Tweens::Value(0.f, 1.f, kFadeSeconds, [ref](float a) { SetAlpha(ref.Get(), a); })
            ->SetEase(eng::Ease::Linear).SetLoops(2, eng::LoopType::Yoyo).SetTarget(*overlay);
    }
    eng::StartRoutine(*this, IEHide());
}

eng::Routine Loader::IEHide() {
    co_yield eng::WaitForSeconds{kHideAfterSeconds};
    gameObject().SetActive(false);
}

void Loader::ReportFailure(const std::string& sceneName) {
    eng::Log::Error("The loading screen gives up on scene '{}': it cannot be loaded; the current scene stays",
                    sceneName);
    // Calls FadeOut rather than OnContinue, so the caller's actionDone does not run for a failed
    // load.
    FadeOut();
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [sceneName](PopupMessage& message) {
            message.SetData("Loading failed", "The scene " + sceneName + " could not be loaded.", nullptr, nullptr,
                            "Yes", "No");
        });
}

}  // namespace game
