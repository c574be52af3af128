#pragma once
#include <string>

#include "game/data/UserDataScreens.h"

namespace game {

// The screen calls of a restored backup, made through the popup manager and the loading screen;
// each does nothing when its manager is missing.
class ScreensOfUserData : public UserDataScreens {
public:
    void CloseCurrentPopup() override;
    void LoadScene(const std::string& sceneName, bool autoContinue) override;
};

}  // namespace game
