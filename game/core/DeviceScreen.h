#pragma once
#include "engine/core/Screen.h"

namespace game {

// The size of the device screen in pixels, as the game logic sees it: the engine's screen, which
// the window keeps up to date (phone portrait, 720x1280, until told otherwise).
class DeviceScreen {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    [[nodiscard]] static int width() { return eng::Screen::width(); }
    [[nodiscard]] static int height() { return eng::Screen::height(); }
    static void Set(int width, int height) { eng::Screen::SetSize(width, height); }
    static void Reset() { Set(kDefaultWidth, kDefaultHeight); }
};

}  // namespace game
