#pragma once
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/data/NoticeID.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class Notice;

// The registry of notice badges. Badges sign themselves up (Notice::needAddNotice); whoever knows
// that something new waits for the player calls `SendNoticeActice(id, true, "3")` and every badge
// of that id shows. Messages sent before the manager's first frame, or for an id no badge has
// signed up for, are dropped.
class NoticeManager : public Singleton<NoticeManager> {
public:
    std::map<NoticeID, bool> noticeState;
    std::vector<eng::Ref<Notice>> notices;
    bool isInit = false;
    float coolDown = 2.f;
    float time = 0.f;

    // Signs a badge up (once); its id starts switched off.
    void AddNoticeObj(Notice& notice);
    // Shows or hides every signed-up badge of `id` and sets their message.
    void SendNoticeActice(NoticeID id, bool isActive, const std::string& msg);
    // The last state sent for `id`; false when none was.
    [[nodiscard]] bool IsActive(NoticeID id) const;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
