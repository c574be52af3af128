#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace eng {

class RectTransform;

// Overrides an element's size as seen by a layout group (-1: not set).
class LayoutElement : public Component {
public:
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
    bool ignoreLayout = false;
};

// Places the active children of its object one after the other. The layout pass runs it before
// the children are placed, so it may set their anchors, positions and sizes.
class LayoutGroup : public Component {
public:
    glm::vec4 padding{0.f};  // left, right, top, bottom
    glm::vec2 spacing{0.f};
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // With fitToContent the group's own size follows its children (a content size fitter).
    bool fitWidthToContent = false;
    bool fitHeightToContent = false;

    virtual void Arrange(RectTransform& self) = 0;

    [[nodiscard]] static glm::vec2 PreferredSizeOf(RectTransform& child);

protected:
    [[nodiscard]] std::vector<RectTransform*> LaidOutChildren() const;
    static void PlaceTopLeft(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
};

// A row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childControlWidth = false;
    bool childControlHeight = false;
    void Arrange(RectTransform& self) override;

protected:
    explicit LinearLayoutGroup(bool isHorizontal) : horizontal(isHorizontal) {}

private:
    bool horizontal;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Cells of one size, filled row by row from the top left; `constraintCount` columns (0: as many
// as fit the width).
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100.f, 100.f};
    int constraintCount = 0;
    void Arrange(RectTransform& self) override;
};

}  // namespace eng
