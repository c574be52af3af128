#include "game/ui/PopupNoticeSink.h"

#include "engine/core/Log.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"

namespace game {

// Turns a notice into a message popup without actions, or an error log line when no popup manager
// exists.
void PopupNoticeSink::ShowMessage(const std::string& title, const std::string& message) {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) {
        eng::Log::Error("{}: {}", title, message);
        return;
    }
    // The strings are captured by value: a first opening loads over several frames before this
    // runs.
    popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [title, message](PopupMessage& popup) {
        popup.SetData(title, message, nullptr, nullptr, "Yes", "No");
    });
}

}  // namespace game
