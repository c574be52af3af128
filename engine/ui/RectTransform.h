#pragma once
#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

// Where an interface element sits inside its parent's rectangle: anchors (fractions of the parent
// rectangle), a pivot (fraction of its own), an anchored position (pivot offset from the anchors'
// reference point) and a size delta (size beyond the anchors' span). Rotation about Z and scale
// come from the object's Transform. Canvas units: origin bottom-left of the canvas, y up.
class Graphic;
class LayoutGroup;
class CanvasGroup;
class RectMask2D;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.f, 0.f};
    glm::vec2 sizeDelta{100.f, 100.f};

    // Results of the last layout pass of the element's canvas.
    [[nodiscard]] glm::vec2 size() const { return computedSize; }
    // The rectangle in the element's own space (origin at the pivot): x, y, width, height.
    [[nodiscard]] glm::vec4 rect() const {
        return {-pivot.x * computedSize.x, -pivot.y * computedSize.y, computedSize.x, computedSize.y};
    }
    // Element space to canvas units.
    [[nodiscard]] const glm::mat3& localToCanvas() const { return matrix; }
    // Corners in canvas units: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<glm::vec2, 4> GetCanvasCorners() const;
    [[nodiscard]] bool ContainsCanvasPoint(const glm::vec2& p) const;
    [[nodiscard]] glm::vec2 CanvasToLocal(const glm::vec2& p) const;

    void SetSizeWithCurrentAnchors(bool horizontal, float value);
    // Stretches to fill the parent rectangle.
    void Stretch();

    // Called by the layout pass: places this element inside a parent rectangle (x, y, w, h, in the
    // parent's space) under the parent's matrix.
    void Place(const glm::vec4& parentRect, const glm::mat3& parentMatrix);

    // The interface components of this object, looked up again only when its components change.
    struct Parts {
        uint32_t version = ~0u;
        std::vector<Graphic*> graphics;
        LayoutGroup* layout = nullptr;
        CanvasGroup* group = nullptr;
        RectMask2D* mask = nullptr;
    };
    [[nodiscard]] const Parts& UiParts();

private:
    Parts parts;
    glm::vec2 computedSize{100.f, 100.f};
    glm::mat3 matrix{1.f};
};

}  // namespace eng
