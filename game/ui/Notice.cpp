/*
 * Shows or hides a badge and writes its text even while hiding; a missing text or badge object is
 * skipped.
 */
#include "game/ui/Notice.h"

#include "game/data/NoticeManager.h"

namespace game {
void Notice::Show(bool isActive, const std::string& msg) {
    if (eng::Text* text = txtMsg.Get()) text->text = msg;
    if (eng::GameObject* badge = bg.Get()) badge->SetActive(isActive);
}

void Notice::Start() {
    if (!needAddNotice) return;
    if (NoticeManager* manager = NoticeManager::Instance()) manager->AddNoticeObj(*this);
}

}  // namespace game
