/*
 * Runs the trap bar on two tweens of equal duration, one writing the percentage text and one the
 * fill. Both are targeted at this component, so a single Kill ends them together. Setup restarts
 * from zero, and the end of the fill, a capture or a failed tool use all lead to Stop. Separately,
 * Update keeps the bar above the player, using the references cached in Start.
 */
#include "game/ui/UI_TrapSetupProgressBar.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "game/core/OvoExtensions.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {

void UI_TrapSetupProgressBar::Start() {
    GameEventsSystem::OnPlayerHasBeenCaught.AddListener(this, &UI_TrapSetupProgressBar::OnCaught);
    GameEventsSystem::OnPlayerUseToolFail.AddListener(this, &UI_TrapSetupProgressBar::OnUseToolFail);
    // Hides the bar at first; it would also end a fill begun before Start, so Setup belongs after
    // it.
    Stop();
    rectTransform = eng::Ref<eng::RectTransform>(gameObject().GetComponent<eng::RectTransform>());
    eng::Transform* parent = transform().parent();
    // An authored parent is kept; only an empty reference falls back to the transform's own
    // parent.
    if (!parentRectTransform && parent)
        parentRectTransform = eng::Ref<eng::RectTransform>(parent->gameObject().GetComponent<eng::RectTransform>());
    // The player is taken once, here. If there is no GameManager yet, the reference stays empty
    // and Update never places the bar.
    if (const GameManager* game = GameManager::Instance()) player = game->pController;
}

void UI_TrapSetupProgressBar::OnDestroy() {
    GameEventsSystem::OnPlayerHasBeenCaught.RemoveListener(this, &UI_TrapSetupProgressBar::OnCaught);
    GameEventsSystem::OnPlayerUseToolFail.RemoveListener(this, &UI_TrapSetupProgressBar::OnUseToolFail);
    Singleton::OnDestroy();
}

void UI_TrapSetupProgressBar::OnCaught(EnemyController* /*enemy*/, PlayerController* /*player*/) { Stop(); }

void UI_TrapSetupProgressBar::OnUseToolFail(const std::vector<ToolInfo>& /*tools*/, PrankObjective* /*objective*/) {
    Stop();
}

void UI_TrapSetupProgressBar::Setup(float duration) {
    // Ends an earlier fill first, so a second Setup does not leave two pairs of tweens writing to
    // the same bar.
    eng::Tweens::Kill(static_cast<const eng::Object*>(this));
    if (eng::GameObject* bar = objProgress.Get()) bar->SetActive(true);
    // The tween callbacks capture copies of the references and check them on each step, since the
    // widgets may be gone before the tween ends.
    eng::Ref<eng::Image> fill = progress;
    if (eng::Image* f = fill.Get()) f->fillAmount = 0.f;
    // The count is made first so it writes its 100 % before the full bar hides.
    eng::Ref<eng::Text> label = txtProgress;
    if (eng::Text* t = label.Get()) t->text = "0%";
    eng::Tweens::Value(0.f, 100.f, duration, [label](float percent) {
        // The cast drops the fraction, so 99.9 still reads 99% and only the final value shows
        // 100%.
        if (eng::Text* t = label.Get()) t->text = fmt::format("{}%", static_cast<int>(percent));
    })->SetTarget(*this);
    eng::Ref<UI_TrapSetupProgressBar> self(this);
    eng::Tweens::Value(0.f, 1.f, duration,
                       [fill](float amount) {
                           if (eng::Image* f = fill.Get()) f->fillAmount = amount;
                       })
        ->OnComplete([self] {
            if (UI_TrapSetupProgressBar* bar = self.Get()) bar->Stop();
        })
        .SetTarget(*this);
}

void UI_TrapSetupProgressBar::Stop() {
    eng::Tweens::Kill(static_cast<const eng::Object*>(this));
    if (eng::GameObject* bar = objProgress.Get()) bar->SetActive(false);
}

void UI_TrapSetupProgressBar::Update() {
    const PlayerController* p = player.Get();
    const CameraManager* cameras = CameraManager::Instance();
    const eng::Camera* camera = cameras ? cameras->GetGameplayCamera() : nullptr;
    eng::RectTransform* self = rectTransform.Get();
    const eng::RectTransform* parent = parentRectTransform.Get();
    // With any of these missing the bar stays where it was last placed.
    if (!p || !camera || !self || !parent) return;
    // The raise is added after projection, in the parent's interface units: a projected height of
    // 40 becomes 210, whatever the camera's distance.
    self->anchoredPosition = OvoExtensions::GetAnchorPos(*camera, *parent, *self, p->transform().position()) +
                             glm::vec2(0.f, kRaise);
}

}  // namespace game
