#pragma once

namespace game {

// Device-shape questions that layouts ask: is this a 4:3 tablet, is this a tall notched phone.
// Both read the screen size from DeviceScreen.
class ThisPlatform {
public:
    // Width over height, rounded to three decimals, is exactly 0.75 (portrait 3:4 tablets).
    [[nodiscard]] static bool IsTablet();
    // Height over width is at least 2.1 (tall phones with a notch).
    [[nodiscard]] static bool IsIphoneX();
};

}  // namespace game
