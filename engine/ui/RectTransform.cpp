/*
 * Turns anchors, pivot, offsets and the Transform's rotation and scale into a size and a matrix to
 * canvas units. Place computes both, and the corner, hit test and conversion methods read that
 * stored result, so a changed field shows in them only after the next Place. UiParts separately
 * caches which interface components the object carries.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace eng {
namespace {

glm::mat3 Translate(glm::vec2 t) {
    glm::mat3 m(1.f);
    m[2] = glm::vec3(t, 1.f);
    return m;
}

}  // namespace

// For a parent 400 wide, anchors 0 to 1 and a sizeDelta of -20 give a width of 380. The matrix
// scales, then rotates, then moves to the pivot, so the element turns and grows about its pivot.
// The Transform's local position is overwritten with the pivot position, so a value set there by
// hand lasts only until the next Place.
void RectTransform::Place(const glm::vec4& parentRect, const glm::mat3& parentMatrix) {
    const glm::vec2 pMin(parentRect.x, parentRect.y);
    const glm::vec2 pSize(parentRect.z, parentRect.w);
    const glm::vec2 a0 = pMin + anchorMin * pSize;
    const glm::vec2 a1 = pMin + anchorMax * pSize;
    computedSize = (a1 - a0) + sizeDelta;
    const glm::vec2 pivotPos = a0 + (a1 - a0) * pivot + anchoredPosition;
    const Transform& t = transform();
    const float angle = glm::radians(t.localEulerAngles().z);
    const glm::vec3 s = t.localScale();
    glm::mat3 rs(1.f);
    rs[0] = glm::vec3(std::cos(angle) * s.x, std::sin(angle) * s.x, 0.f);
    rs[1] = glm::vec3(-std::sin(angle) * s.y, std::cos(angle) * s.y, 0.f);
    matrix = parentMatrix * Translate(pivotPos) * rs;
    transform().SetLocalPosition(glm::vec3(pivotPos, 0.f));
}

std::array<glm::vec2, 4> RectTransform::GetCanvasCorners() const {
    const glm::vec4 r = rect();
    auto map = [this](float x, float y) { return glm::vec2(matrix * glm::vec3(x, y, 1.f)); };
    return {map(r.x, r.y), map(r.x, r.y + r.w), map(r.x + r.z, r.y + r.w), map(r.x + r.z, r.y)};
}

// Needs an invertible matrix, so a zero scale on either axis must be ruled out first, as
// ContainsCanvasPoint does.
glm::vec2 RectTransform::CanvasToLocal(const glm::vec2& p) const {
    return glm::vec2(glm::inverse(matrix) * glm::vec3(p, 1.f));
}

bool RectTransform::ContainsCanvasPoint(const glm::vec2& p) const {
    const float det = glm::determinant(matrix);
    if (std::abs(det) < 1e-12f) return false;  // scaled to nothing: hides and catches nothing
    // Testing in the element's own space keeps the check a plain box test even when it is rotated;
    // the edges count as inside.
    const glm::vec2 local = CanvasToLocal(p);
    const glm::vec4 r = rect();
    return local.x >= r.x && local.x <= r.x + r.z && local.y >= r.y && local.y <= r.y + r.w;
}

// The cached pointers are not owned and hold only while the component version is unchanged. All
// graphics are kept in component order, but only the first layout, group and mask; disabled
// components are listed too.
const RectTransform::Parts& RectTransform::UiParts() {
    const GameObject& go = gameObject();
    if (parts.version == go.ComponentsVersion()) return parts;
    parts = Parts{};
    parts.version = go.ComponentsVersion();
    for (const auto& c : go.Components()) {
        Component* comp = c.get();
        if (auto* g = dynamic_cast<Graphic*>(comp)) parts.graphics.push_back(g);
        else if (auto* l = dynamic_cast<LayoutGroup*>(comp); l && !parts.layout) parts.layout = l;
        else if (auto* cg = dynamic_cast<CanvasGroup*>(comp); cg && !parts.group) parts.group = cg;
        else if (auto* m = dynamic_cast<RectMask2D*>(comp); m && !parts.mask) parts.mask = m;
    }
    return parts;
}

// The bracket is the anchor span, found as last computed size minus sizeDelta, so sizeDelta must
// be unchanged since the last Place. With size 380 and delta -20 the span is 400, and asking for
// 300 sets the delta to -100.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float value) {
    // With equal anchors the size delta is the size; a stretched element keeps its span.
    if (horizontal)
        sizeDelta.x = value - (computedSize.x - sizeDelta.x);
    else
        sizeDelta.y = value - (computedSize.y - sizeDelta.y);
}

void RectTransform::Stretch() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    sizeDelta = {0.f, 0.f};
    anchoredPosition = {0.f, 0.f};
}

}  // namespace eng
