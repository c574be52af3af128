/*
 * Computes how many pixels a canvas unit covers and keeps the LiveList of canvases in step with
 * enabling, disabling and destruction.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace eng {
float Canvas::ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match) {
    // Returning 1 keeps zero or negative ratios away from log2 and gives size() a nonzero divisor.
    if (reference.x <= 0.f || reference.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float m = match < 0.f ? 0.f : (match > 1.f ? 1.f : match);
    // Blending the logs makes opposite ratios cancel: twice the width and half the height at match
    // 0.5 give exp2(0) = 1.
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

float Canvas::scaleFactor() const {
    if (!scaleWithScreenSize) return 1.f;
    return ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                          referenceResolution, matchWidthOrHeight);
}

glm::vec2 Canvas::size() const {
    return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

Canvas::~Canvas() { LiveList<Canvas>::Remove(this); }
void Canvas::OnEnable() { LiveList<Canvas>::Add(this); }
void Canvas::OnDisable() { LiveList<Canvas>::Remove(this); }

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

}  // namespace eng
