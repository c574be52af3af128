#include "engine/core/Screen.h"

#include "engine/core/EngineServices.h"

namespace eng {
namespace {

struct ScreenState {
    int width = 720;
    int height = 1280;
};

ScreenState& State() { return EngineServices::Current().Get<ScreenState>(); }

}  // namespace

int Screen::width() { return State().width; }

int Screen::height() { return State().height; }

void Screen::SetSize(int width, int height) {
    // A minimised window reports zero; keep the last real size so aspect ratios stay finite.
    if (width <= 0 || height <= 0) return;
    State().width = width;
    State().height = height;
}

}  // namespace eng
