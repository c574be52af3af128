/*
 * Polls the game manager and redraws only when the tally differs from the one last shown. Update
 * hands the change to Show, which writes the text at once and either sets the bar or slides it.
 * The slide is tagged with this object, so a later Show or OnDestroy can kill it.
 */
#include "game/ui/hud/UI_PrankObjectiveProgress.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "game/play/GameManager.h"

namespace game {

UI_PrankObjectiveProgress::Tally UI_PrankObjectiveProgress::TallyOf(const GameManager* manager) {
    if (!manager) return {};
    // prankCount holds what is still to be done: 2 done with 3 left gives 2/5.
    return {manager->prankDone(), manager->prankDone() + static_cast<int>(manager->prankCount.size())};
}

std::string UI_PrankObjectiveProgress::CounterText(Tally tally) { return fmt::format("{}/{}", tally.done, tally.total); }

void UI_PrankObjectiveProgress::Start() { Show(TallyOf(GameManager::Instance()), false); }

void UI_PrankObjectiveProgress::Update() {
    const Tally now = TallyOf(GameManager::Instance());
    if (now != shown) Show(now, true);
}

void UI_PrankObjectiveProgress::OnDestroy() {
    eng::Tweens::Kill(static_cast<const eng::Object*>(this));
    Singleton::OnDestroy();
}

// A new level (the total changes) jumps to its value; a sprung trap slides the bar along.
void UI_PrankObjectiveProgress::Show(Tally tally, bool animate) {
    // Compared before shown is overwritten, or the totals would always match.
    const bool sameLevel = tally.total == shown.total;
    shown = tally;
    if (eng::Text* text = txtProgress.Get()) text->text = CounterText(tally);
    eng::Image* fill = imgProgress.Get();
    if (!fill) return;
    const float to = tally.total > 0 ? static_cast<float>(tally.done) / static_cast<float>(tally.total) : 0.f;
    // An older slide would go on writing fillAmount over the new value.
    eng::Tweens::Kill(static_cast<const eng::Object*>(this));
    if (!animate || !sameLevel) {
        fill->fillAmount = to;
        return;
    }
    const eng::Ref<eng::Image> ref(fill);
    eng::Tweens::Value(fill->fillAmount, to, kFillSeconds, [ref](float amount) {
        if (eng::Image* f = ref.Get()) f->fillAmount = amount;
    })->SetTarget(*this);
}

}  // namespace game
