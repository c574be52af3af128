#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/NoticeID.h"

#include <string>

namespace game {

// A notice badge (the red dot on a menu button). Put it on the button with its badge object in
// `bg`; with `needAddNotice` set it signs up with the notice manager on its first frame, and from
// then on `NoticeManager::SendNoticeActice(id, ...)` shows or hides it with a message.
class Notice : public eng::Component {
public:
    NoticeID id = NoticeID::Max_Notice_ID;
    // The badge object, shown and hidden.
    eng::Ref<eng::GameObject> bg;
    // The badge's message text, optional.
    eng::Ref<eng::Text> txtMsg;
    bool needAddNotice = false;

    // Shows or hides the badge and sets its message.
    void Show(bool isActive, const std::string& msg);

protected:
    void Start() override;
};

}  // namespace game
