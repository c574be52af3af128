#pragma once
#include <optional>
#include <string>

#include "game/ui/PopupID.h"

namespace game {

// Opens one popup over the menu as soon as the menu is up, to look at its layout (the executable's
// --popup flag, screenshot tests).
class PopupPreview {
public:
    // The popup of that name ("PopupSetting"); none for a name that is no popup.
    [[nodiscard]] static std::optional<PopupID> Parse(const std::string& name);
    // Waits for the menu, then opens `id` through the popup manager.
    static void OpenOverMenu(PopupID id);
};

}  // namespace game
