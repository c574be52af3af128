#pragma once
#include <glm/glm.hpp>

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/OverlayDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Canvas;
class RectTransform;

// Lays out every active canvas, builds the frame's overlay draw list and routes pointers to the
// interface before the game sees them.
//
// Drawing order: canvases by sortingOrder (then the order they were enabled), inside a canvas parents before
// children and siblings in order. Touches go to the topmost graphic under the pointer that is a
// raycast target, inside its masks, and not under a CanvasGroup that does not block raycasts;
// inactive objects and disabled graphics are never hit. The event then goes to the nearest handler
// up from that graphic. A pointer that went down on the interface belongs to it until released.
class UiSystem {
public:
    // Layout and draw list for this frame (the App's render phase, before drawing).
    static void BuildFrame();
    [[nodiscard]] static const OverlayDrawList& DrawList();

    // Pointer input in screen pixels (origin bottom-left). Down returns whether the interface took it.
    static bool PointerDown(int pointerId, glm::vec2 screen, int button = 0);
    static void PointerMove(int pointerId, glm::vec2 screen);
    static void PointerUp(int pointerId, glm::vec2 screen, int button = 0);
    // Whether the pointer is held on the interface (the game must ignore it).
    [[nodiscard]] static bool IsPointerOnUI(int pointerId);
    // The topmost hit graphic's object at a screen point, or none.
    [[nodiscard]] static GameObject* Raycast(glm::vec2 screen);

    static void Reset();

    // Pixels the pointer must travel before a press becomes a drag.
    static constexpr float kDragThreshold = 10.f;

private:
    struct Hit {
        Ref<Graphic> graphic;
        Ref<RectTransform> rect;
        glm::vec4 clip;  // canvas units; zero size: none
        float scale;
    };
    struct Press {
        PointerEventData data;
        Ref<GameObject> down;    // where the down handler was found (or the hit object)
        Ref<GameObject> click;   // object holding the click handler, if any
        Ref<GameObject> drag;    // object holding the drag handler, if any
        Ref<GameObject> hit;
    };

    static void LayoutCanvas(Canvas& canvas, float scale);
    static void Walk(GameObject& go, const glm::vec4& parentRect, const glm::mat3& parentMatrix, float alpha,
                     bool blocks, glm::vec4 clip, UiBuilder& builder, float scale);
    static const Hit* HitAt(glm::vec2 screen);
};

}  // namespace eng
