#include "game/core/ThisPlatform.h"

#include <cmath>

#include "game/core/DeviceScreen.h"

namespace game {

bool ThisPlatform::IsTablet() {
    if (DeviceScreen::height() == 0) return false;
    const float ratio = static_cast<float>(DeviceScreen::width()) / static_cast<float>(DeviceScreen::height());
    // Rounded to three decimals half to even, the way the ratio was always compared.
    const double rounded = std::nearbyint(static_cast<double>(ratio) * 1000.0) / 1000.0;
    return rounded == 0.75;
}

bool ThisPlatform::IsIphoneX() {
    if (DeviceScreen::width() == 0) return false;
    return static_cast<float>(DeviceScreen::height()) / static_cast<float>(DeviceScreen::width()) >= 2.1f;
}

}  // namespace game
