#include "game/data/NoticeManager.h"

#include "engine/core/Time.h"
#include "game/ui/Notice.h"

#include <algorithm>

namespace game {
void NoticeManager::AddNoticeObj(Notice& notice) {
    // Badges that died with their scene leave the list here, so it does not grow scene after scene.
    std::erase_if(notices, [](const eng::Ref<Notice>& n) { return !n; });
    const bool known = std::any_of(notices.begin(), notices.end(), [&](const eng::Ref<Notice>& n) { return n.Get() == &notice; });
    if (!known) notices.emplace_back(&notice);
    noticeState.try_emplace(notice.id, false);
}

void NoticeManager::SendNoticeActice(NoticeID id, bool isActive, const std::string& msg) {
    if (!isInit || !noticeState.contains(id)) return;
    std::vector<Notice*> matching;
    for (const eng::Ref<Notice>& n : notices)
        if (Notice* notice = n.Get(); notice && notice->id == id) matching.push_back(notice);
    if (matching.empty()) return;
    noticeState[id] = isActive;
    for (Notice* notice : matching) notice->Show(isActive, msg);
}

bool NoticeManager::IsActive(NoticeID id) const {
    const auto it = noticeState.find(id);
    return it != noticeState.end() && it->second;
}

void NoticeManager::Start() { isInit = true; }

void NoticeManager::Update() {
    // A running cool-down counter kept for screens that pulse their badges.
    if (time < coolDown) {
        time += eng::Time::deltaTime();
    } else {
        time = 0;
    }
}

}  // namespace game
