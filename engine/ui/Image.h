#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

// A sprite (or a plain colour when it has none) filling its rectangle, optionally cut by a fill:
// horizontal or vertical from an edge, or radial around the centre (progress rings, cooldowns).
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // The grey look of locked items.
    bool greyscale = false;

    void SetSprite(std::shared_ptr<const Sprite> s) { sprite.sprite = std::move(s); }
    void Populate(UiBuilder& builder, const RectTransform& rect) override;

private:
    void Simple(UiBuilder& b, const glm::mat3& m, glm::vec4 r, const glm::vec4& uv, const glm::vec4& c) const;
    void Linear(UiBuilder& b, const glm::mat3& m, glm::vec4 r, const glm::vec4& uv, const glm::vec4& c) const;
    void Radial(UiBuilder& b, const glm::mat3& m, glm::vec4 r, const glm::vec4& uv, const glm::vec4& c) const;
};

}  // namespace eng
