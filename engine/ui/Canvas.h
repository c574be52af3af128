#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

// Root of an interface tree, drawn over the 3D view. The scaler maps screen pixels to canvas
// units: with referenceResolution 720x1280 and match 0 (width) a 1440-pixel-wide screen has a scale
// factor of 2. Canvases draw in sortingOrder, then in the order they were enabled.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    glm::vec2 referenceResolution{720.f, 1280.f};
    // 0 matches the width, 1 the height, between blends them (in log space).
    float matchWidthOrHeight = 0.f;
    bool scaleWithScreenSize = true;

    [[nodiscard]] float scaleFactor() const;
    // Canvas size in canvas units.
    [[nodiscard]] glm::vec2 size() const;

    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int liveListIndex = -1;

    [[nodiscard]] static float ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match);
};

// Fades and gates a subtree: alpha multiplies every graphic below; interactable false disables
// the selectables below; blocksRaycasts false makes the subtree transparent to touches.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace eng
