#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

// The loading screen every scene change goes through. One copy of "Misc/UILoader" lives for the
// whole run; LoadScene covers the screen with a loading picture, loads the scene in the background
// showing its progress, and fades away when the new scene is there.
//
//   Loader::GetInstance()->LoadScene("GameScene", true);
//
// A scene that cannot be loaded leaves the current scene in place: the loading screen fades away
// again and a message tells the player, so the game is never left on a covered screen.
class Loader : public eng::Component {
public:
    static constexpr const char* kResourcePath = "Misc/UILoader";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHideAfterSeconds = 1.f;
    static constexpr float kPromptPulseSeconds = 2.f;

    // The run's loader, made from "Misc/UILoader" on first use; none when that cannot be loaded.
    // Every call forgets a pending continue action.
    [[nodiscard]] static Loader* GetInstance();

    // Loads `sceneName` behind the loading screen. With `autoContinue` the scene opens as soon as it
    // is loaded; otherwise the screen asks for a press first and `actionDone` runs on it.
    void LoadScene(const std::string& sceneName, bool autoContinue, std::function<void()> actionDone = nullptr);
    // Lets the loaded scene open and fades the loading screen away.
    void OnContinue();

    // The load under way is done or failed; true before any load.
    [[nodiscard]] bool IsIdle() const { return !operation || operation->isDone(); }

    eng::Ref<eng::Image> img_LoadingBar;
    eng::Ref<eng::Text> txt_LoadingPercent;
    eng::Ref<eng::Button> btn_Next;
    eng::Ref<eng::CanvasGroup> gr_under;
    eng::Ref<eng::Image> img_Overlay;
    eng::Ref<eng::Image> img_bg;
    eng::Ref<eng::Image> img_game_bg;

protected:
    void Awake() override;

private:
    void ShowCover();
    void ShowProgress(float progress);
    void PromptForPress();
    void FadeOut();
    void ReportFailure(const std::string& sceneName);
    eng::Routine IELoad(std::string sceneName, bool autoContinue);
    eng::Routine IEHide();

    std::shared_ptr<eng::AsyncOperation> operation;
    std::function<void()> onBtnNext;

    static inline eng::Ref<Loader> instance{};
};

}  // namespace game
