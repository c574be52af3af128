#pragma once

namespace eng {

// The size in pixels of the surface the game draws on: the window's drawable area, or the size the
// windowless run pretends to have. Game code reads it to tell portrait (taller than wide) from
// landscape; the window updates it when it is resized. Each App has its own (720x1280 at first).
class Screen {
public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    [[nodiscard]] static bool isPortrait() { return height() > width(); }
    // Engine side: the window (or the windowless runner) reports its size here.
    static void SetSize(int width, int height);
};

}  // namespace eng
