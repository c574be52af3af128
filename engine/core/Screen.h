#pragma once

namespace eng {

// The size in pixels of the surface the game draws on: the window's drawable area, or the size the
// windowless run pretends to have. Game code reads it to tell portrait (taller than wide) from
// landscape; the window updates it when it is resized.
class Screen {
public:
    [[nodiscard]] static int width() { return screenWidth; }
    [[nodiscard]] static int height() { return screenHeight; }
    [[nodiscard]] static bool isPortrait() { return screenHeight > screenWidth; }
    // Engine side: the window (or the windowless runner) reports its size here.
    static void SetSize(int width, int height);

private:
    static inline int screenWidth = 720;
    static inline int screenHeight = 1280;
};

}  // namespace eng
