#pragma once
#include <glm/glm.hpp>

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/OverlayDrawList.h"

namespace eng {

class RectTransform;

// Emits interface geometry into the frame's overlay list, in canvas units mapped to pixels.
class UiBuilder {
public:
    UiBuilder(OverlayDrawList& list, float pixelsPerUnit) : out(list), scale(pixelsPerUnit) {}

    void SetClip(const glm::vec4& canvasRect);
    void ClearClip() { clip = glm::vec4(0.f); }
    [[nodiscard]] const glm::vec4& Clip() const { return clip; }
    void SetAlpha(float a) { alpha = a; }
    // Starts a batch with this texture and look (merged with the previous one when they match).
    void Begin(const std::shared_ptr<const OverlayTexture>& texture, bool greyscale);
    // A quad from element-space corners (bottom-left, top-left, top-right, bottom-right).
    void Quad(const glm::mat3& toCanvas, const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color);
    // A triangle fan around corners[0].
    void Fan(const glm::mat3& toCanvas, const glm::vec2* points, const glm::vec2* uvs, int count, const glm::vec4& color);
    [[nodiscard]] float PixelsPerUnit() const { return scale; }

private:
    uint32_t Vertex(const glm::mat3& toCanvas, glm::vec2 p, glm::vec2 uv, const glm::vec4& color);
    OverlayDrawList& out;
    float scale;
    float alpha = 1.f;
    glm::vec4 clip{0.f};
};

// Base of everything visible in the interface: a colour and whether it catches touches.
class Graphic : public Component {
public:
    glm::vec4 color{1.f, 1.f, 1.f, 1.f};
    bool raycastTarget = true;

    // Tint applied by selectables (pressed, disabled looks), multiplied with color.
    glm::vec4 tint{1.f, 1.f, 1.f, 1.f};

    virtual void Populate(UiBuilder& builder, const RectTransform& rect) = 0;
    // Whether a canvas point hits this graphic (its rectangle by default).
    [[nodiscard]] virtual bool Hit(const RectTransform& rect, const glm::vec2& canvasPoint) const;
};

}  // namespace eng
