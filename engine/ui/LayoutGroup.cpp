/*
 * Arranges the children of a layout group in a row, a column or a grid of equal cells. Each
 * Arrange collects the children that take part, writes a fitted size to the group if asked, then
 * hands each child's corner and size to PlaceTopLeft. That turns them into anchors, sizeDelta and
 * anchoredPosition, from which RectTransform::Place later computes the real rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Later sources win: the child's own sizeDelta, then its text's preferred size, then a
// LayoutElement. The element overrides each axis separately, so one that sets only a width keeps
// the text's height; zero counts as set.
glm::vec2 LayoutGroup::PreferredSizeOf(RectTransform& child) {
    glm::vec2 size = child.sizeDelta;
    if (auto* text = child.GetComponent<Text>()) size = text->PreferredSize();
    if (auto* e = child.GetComponent<LayoutElement>()) {
        if (e->preferredWidth >= 0.f) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0.f) size.y = e->preferredHeight;
    }
    return size;
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().Children()) {
        GameObject& go = t->gameObject();
        if (!go.activeSelf()) continue;
        auto* rt = go.GetComponent<RectTransform>();
        auto* e = go.GetComponent<LayoutElement>();
        if (rt && !(e && e->ignoreLayout)) out.push_back(rt);
    }
    return out;
}

// Both anchors collapse onto the parent's top-left corner, so the anchor span is zero and
// sizeDelta is the whole size. A centred pivot with size 100x40 and topLeft (10, -5) gives
// anchoredPosition (60, -25).
void LayoutGroup::PlaceTopLeft(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    child.anchorMin = child.anchorMax = {0.f, 1.f};
    child.sizeDelta = size;
    // anchoredPosition is the pivot's offset from the parent's top-left corner.
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, topLeft.y - (1.f - child.pivot.y) * size.y};
}

void LinearLayoutGroup::Arrange(RectTransform& self) {
    const auto children = LaidOutChildren();
    const float gap = horizontal ? spacing.x : spacing.y;
    std::vector<glm::vec2> sizes;
    glm::vec2 content(0.f);
    for (RectTransform* c : children) {
        sizes.push_back(PreferredSizeOf(*c));
        if (horizontal) {
            content.x += sizes.back().x;
            content.y = std::max(content.y, sizes.back().y);
        } else {
            content.y += sizes.back().y;
            content.x = std::max(content.x, sizes.back().x);
        }
    }
    // Only the space between children counts, so n children add n - 1 gaps; the check keeps an
    // empty group from subtracting one.
    if (!children.empty()) (horizontal ? content.x : content.y) += gap * static_cast<float>(children.size() - 1);
    const glm::vec2 pad(padding.x + padding.y, padding.z + padding.w);
    if (fitWidthToContent) self.SetSizeWithCurrentAnchors(true, content.x + pad.x);
    if (fitHeightToContent) self.SetSizeWithCurrentAnchors(false, content.y + pad.y);
    const glm::vec2 inner = self.size() - pad;
    const float free = horizontal ? inner.x - content.x : inner.y - content.y;
    const bool expandMain = horizontal ? childForceExpandWidth : childForceExpandHeight;
    // Space left over is shared equally on top of the preferred sizes: 60 free units among three
    // children add 20 to each. When the content is too long nothing shrinks, and it runs past the
    // far edge.
    const float extra = expandMain && !children.empty() && free > 0.f ? free / static_cast<float>(children.size()) : 0.f;
    // The alignment value is read as a 3x3 table, row by row: the remainder picks left, centre or
    // right and the quotient picks top, middle or bottom.
    const int column = static_cast<int>(childAlignment) % 3;
    const int row = static_cast<int>(childAlignment) / 3;
    // Without expansion the whole block shifts by none, half or all of the free space, so 60 free
    // units start a centred row at 30.
    const float lead = expandMain || free <= 0.f ? 0.f
                       : horizontal          ? free * 0.5f * static_cast<float>(column)
                                             : free * 0.5f * static_cast<float>(row);
    float cursor = lead;
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 size = sizes[i];
        if (horizontal) {
            size.x += extra;
            if (childControlHeight || childForceExpandHeight) size.y = inner.y;
            // Here y is measured downwards from the group's top and negated when placed, because
            // canvas y points up.
            const float y = padding.z + (inner.y - size.y) * 0.5f * static_cast<float>(row);
            PlaceTopLeft(*children[i], {padding.x + cursor, -y}, size);
            cursor += size.x + gap;
        } else {
            size.y += extra;
            if (childControlWidth || childForceExpandWidth) size.x = inner.x;
            const float x = padding.x + (inner.x - size.x) * 0.5f * static_cast<float>(column);
            PlaceTopLeft(*children[i], {x, -(padding.z + cursor)}, size);
            cursor += size.y + gap;
        }
    }
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    const auto children = LaidOutChildren();
    const float innerWidth = self.size().x - padding.x - padding.y;
    int columns = constraintCount;
    // n cells need n * cell + (n - 1) * spacing, so one spacing is added to the width before
    // dividing. A width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; a
    // group narrower than one cell still gets one.
    if (columns <= 0)
        columns = std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / (cellSize.x + spacing.x))));
    // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give
    // 0.
    const int rows = static_cast<int>((children.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
    if (fitHeightToContent)
        self.SetSizeWithCurrentAnchors(
            false, padding.z + padding.w + static_cast<float>(rows) * cellSize.y +
                       static_cast<float>(std::max(0, rows - 1)) * spacing.y);
    for (size_t i = 0; i < children.size(); ++i) {
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const glm::vec2 topLeft(padding.x + static_cast<float>(col) * (cellSize.x + spacing.x),
                                -(padding.z + static_cast<float>(row) * (cellSize.y + spacing.y)));
        PlaceTopLeft(*children[i], topLeft, cellSize);
    }
}

}  // namespace eng
