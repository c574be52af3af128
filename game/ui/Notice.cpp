/*
 * Puts a badge's state into its text and badge objects, signs up with the notice manager where
 * asked, and registers the fields so prefab data can set them by name.
 */
#include "game/ui/Notice.h"

#include "engine/core/ComponentRegistry.h"
#include "game/data/NoticeManager.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<Notice>("Notice", [](auto& f) {
    f.Field("id", &Notice::id);
    f.Field("bg", &Notice::bg);
    f.Field("txtMsg", &Notice::txtMsg);
    f.Field("needAddNotice", &Notice::needAddNotice);
});
}  // namespace

void Notice::Show(bool isActive, const std::string& msg) {
    // Each reference is checked separately, so a badge without a text still shows and hides.
    if (eng::Text* text = txtMsg.Get()) text->text = msg;
    if (eng::GameObject* badge = bg.Get()) badge->SetActive(isActive);
}

void Notice::Start() {
    if (!needAddNotice) return;
    if (NoticeManager* manager = NoticeManager::Instance()) manager->AddNoticeObj(*this);
}

}  // namespace game
