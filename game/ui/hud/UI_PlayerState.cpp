/*
 * Plays a talk message as two chained tween sequences. Talk shrinks the bubble to nothing, kills
 * what is still running and builds the show sequence; its completion calls StartHide, which builds
 * the wait, the shrink and the fade-out. Start makes the root transparent and picks the face, and
 * OnDestroy kills both sequences because the show callback holds a raw this.
 */
#include "game/ui/hud/UI_PlayerState.h"

#include "engine/tween/Tweens.h"
#include "game/characters/AnimationClipName.h"
#include "game/data/ItemManager.h"
#include "game/data/SpriteManager.h"
#include "game/data/UserData.h"
#include "game/ui/hud/ItemCell.h"

namespace game {
namespace {
std::string WithLineBreaks(std::string text) {
    const std::string mark = "<b>";
    // With a mark at index 2, the newline takes index 2 and the search resumes at 3, the first
    // character after the removed mark.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
        text.replace(at, mark.size(), "\n");
    return text;
}
}  // namespace

void UI_PlayerState::Start() {
    if (eng::CanvasGroup* root = can_root.Get()) root->alpha = 0.f;
    const UserData* userData = UserData::Instance();
    const ItemManager* items = userData ? userData->itemManager.Get() : nullptr;
    skinID = items && items->itemData ? items->itemData->usingSkin : ItemID::Skin_Timmy_0;
    const SpriteManager* sprites = SpriteManager::Instance();
    if (!sprites) return;
    const eng::Sprite* face = sprites->GetSprite(skinID, AnimationClipName::Happy);
    // A skin without a Happy sprite borrows the one of Skin_Timmy_0, so the face shown may not
    // belong to skinID.
    if (!face) face = sprites->GetSprite(ItemID::Skin_Timmy_0, AnimationClipName::Happy);
    if (eng::Image* icon = iconPlayer.Get()) icon->SetSprite(ItemCell::Borrow(face));
}

void UI_PlayerState::OnDestroy() {
    KillSequences();
    Singleton::OnDestroy();
}

void UI_PlayerState::Talk(const std::string& talk) {
    if (eng::Text* text = txtTalk.Get()) text->text = WithLineBreaks(talk);
    eng::RectTransform* bubble = talkBubble.Get();
    if (!bubble) return;
    bubble->transform().SetLocalScale(glm::vec3(0.f));
    KillSequences();
    showSequence = eng::Tweens::MakeSequence();
    const eng::CanvasGroup* root = can_root.Get();
    // A root already opaque, as during the stay, skips the 0.25 s fade, so the bubble pops at
    // once.
    if (root && root->alpha < 1.f) showSequence->Append(FadeRoot(1.f));
    auto pop = eng::Tweens::Scale(bubble->transform(), 1.f, kPopSeconds);
    pop->SetEase(eng::Ease::OutBack);
    showSequence->Append(pop);
    showSequence->SetUpdate(true).OnComplete([this] { StartHide(); });
}

void UI_PlayerState::StartHide() {
    eng::RectTransform* bubble = talkBubble.Get();
    if (!bubble) return;
    hideSequence = eng::Tweens::MakeSequence();
    // Appended steps run one after another: 3 s of stay, 0.35 s of shrinking, then 0.25 s of
    // fading, 3.6 s in all.
    hideSequence->AppendInterval(kStaySeconds);
    auto shrink = eng::Tweens::Scale(bubble->transform(), 0.f, kPopSeconds);
    shrink->SetEase(eng::Ease::InBack);
    hideSequence->Append(shrink);
    hideSequence->Append(FadeRoot(0.f));
    hideSequence->SetUpdate(true);
}

std::shared_ptr<eng::Tween> UI_PlayerState::FadeRoot(float to) const {
    // The lambdas copy the Ref instead of capturing this, and test it at each call, so a canvas
    // group that is gone is skipped.
    eng::Ref<eng::CanvasGroup> root = can_root;
    return eng::Tweens::To<float>([root] { return root ? root->alpha : 0.f; },
                                  [root](float a) {
                                      if (eng::CanvasGroup* r = root.Get()) r->alpha = a;
                                  },
                                  to, kFadeSeconds);
}

void UI_PlayerState::KillSequences() {
    if (showSequence) showSequence->Kill();
    if (hideSequence) hideSequence->Kill();
    showSequence.reset();
    hideSequence.reset();
}

}  // namespace game
