#pragma once
#include <string>

namespace game {

// The two screen calls UserData makes after applying a restored backup: close whatever popup is
// open (the one that offered the restore) and go back to the menu through the loading screen. The
// popup manager and the loader provide them once the screens exist; until one is given to UserData
// the game stays in its scene.
class UserDataScreens {
public:
    virtual ~UserDataScreens() = default;
    // Closes the popup on top, if any.
    virtual void CloseCurrentPopup() = 0;
    // Loads the scene `sceneName` behind the loading screen; with `autoContinue` it opens as soon as
    // it is loaded.
    virtual void LoadScene(const std::string& sceneName, bool autoContinue) = 0;
};

}  // namespace game
