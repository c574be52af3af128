#include "engine/core/Screen.h"

namespace eng {

void Screen::SetSize(int width, int height) {
    // A minimised window reports zero; keep the last real size so aspect ratios stay finite.
    if (width <= 0 || height <= 0) return;
    screenWidth = width;
    screenHeight = height;
}

}  // namespace eng
