/*
 * Builds the interface's draw list and routes pointer events to it. BuildFrame walks the trees of
 * the top-level canvases, emitting quads and recording pointer targets in drawing order; HitAt
 * searches those targets backwards, so what was drawn last is hit first. PointerDown opens a Press
 * under the pointer's id, PointerMove turns it into a drag, and PointerUp closes it with a drag
 * end or a click. Pointer calls are judged by the layout of the latest BuildFrame, and the objects
 * they refer to are looked up again through Ref, since they may have gone meanwhile.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace eng {
namespace {

// The current App's interface frame: its draw list, the top-level canvases in drawing order, the
// pointer targets in hit order (H) and the presses in progress by finger (P).
template <typename H, typename P>
struct UiState {
    OverlayDrawList list;
    std::vector<Canvas*> canvases;
    std::vector<H> hits;
    std::unordered_map<int, P> presses;
};

// Hit and Press are private to UiSystem and cannot be named in this namespace, so its methods pass
// them in as template arguments. Every caller must use the same pair to reach the same state.
template <typename H, typename P>
UiState<H, P>& StateOf() {
    return EngineServices::Current().Get<UiState<H, P>>();
}

// Rectangles are x, y, width, height, and a zero-size first one means no clip yet. The tiny
// minimum height keeps an empty overlap from reading as no clip: {0,0,10,10} with {20,20,5,5}
// gives width 0 and height 1e-6, which still clips.
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    if (a.z <= 0.f && a.w <= 0.f) return b;
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(1e-6f, y1 - y0)};
}

// Takes the axis-aligned box around the four corners, so a rotated mask clips by its bounding box
// and not by its own edges.
glm::vec4 Bounds(const RectTransform& rt) {
    const auto corners = rt.GetCanvasCorners();
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool InClip(const glm::vec4& clip, glm::vec2 p) {
    if (clip.z <= 0.f && clip.w <= 0.f) return true;
    return p.x >= clip.x && p.x <= clip.x + clip.z && p.y >= clip.y && p.y <= clip.y + clip.w;
}

}  // namespace

const OverlayDrawList& UiSystem::DrawList() { return StateOf<Hit, Press>().list; }

// Drops presses in progress without calling their up or drag-end handlers. BuildFrame leaves
// presses alone, which lets a hold last across frames.
void UiSystem::Reset() {
    auto& state = StateOf<Hit, Press>();
    state.list.Clear();
    state.hits.clear();
    state.presses.clear();
}

void UiSystem::BuildFrame() {
    auto& state = StateOf<Hit, Press>();
    state.list.Clear();
    state.hits.clear();
    std::vector<Canvas*>& canvases = state.canvases;
    canvases.clear();
    // Only canvases on root objects start a walk.
    for (Canvas* c : LiveList<Canvas>::All())
        if (!c->transform().parent()) canvases.push_back(c);
    // The sort must be stable so that canvases with equal sortingOrder keep their order in the
    // live list.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) LayoutCanvas(*c, c->scaleFactor());
}

void UiSystem::LayoutCanvas(Canvas& canvas, float scale) {
    RectTransform* rt = canvas.GetComponent<RectTransform>();
    if (!rt) return;
    rt->Stretch();
    rt->pivot = {0.f, 0.f};
    const glm::vec2 size = canvas.size();
    UiBuilder builder(StateOf<Hit, Press>().list, scale);
    Walk(canvas.gameObject(), {0.f, 0.f, size.x, size.y}, glm::mat3(1.f), 1.f, true, glm::vec4(0.f), builder, scale);
}

// Places one object, emits its graphics, then descends. Alpha, blocks and clip are passed by
// value, so an object's changes reach its descendants but not its siblings.
void UiSystem::Walk(GameObject& go, const glm::vec4& parentRect, const glm::mat3& parentMatrix, float alpha,
                    bool blocks, glm::vec4 clip, UiBuilder& builder, float scale) {
    if (!go.activeInHierarchy()) return;
    RectTransform* rt = go.GetComponent<RectTransform>();
    glm::vec4 rect = parentRect;
    glm::mat3 matrix = parentMatrix;
    if (rt) {
        const RectTransform::Parts& parts = rt->UiParts();
        rt->Place(parentRect, parentMatrix);
        if (parts.layout && parts.layout->isActiveAndEnabled()) {
            parts.layout->Arrange(*rt);
            rt->Place(parentRect, parentMatrix);  // the group may have resized its own object
        }
        // Read after the second Place, so that the children are laid out in the resized rectangle.
        rect = rt->rect();
        matrix = rt->localToCanvas();
        // Nested groups combine: 0.5 inside 0.5 gives 0.25, and once blocks is false nothing
        // deeper can turn it back on.
        if (parts.group && parts.group->enabled()) {
            alpha *= parts.group->alpha;
            blocks = blocks && parts.group->blocksRaycasts;
        }
        builder.SetAlpha(alpha);
        for (Graphic* g : parts.graphics) {
            if (!g->enabled()) continue;
            builder.SetClip(clip);
            g->Populate(builder, *rt);
            if (g->raycastTarget && blocks)
                StateOf<Hit, Press>().hits.push_back({Ref<Graphic>(g), Ref<RectTransform>(rt), clip, scale});
        }
        // Narrowed only after the object's own graphics, which are thus clipped by its ancestors'
        // masks and not by its own.
        if (parts.mask && parts.mask->enabled()) clip = Intersect(clip, Bounds(*rt));
    } else if (auto* group = go.GetComponent<CanvasGroup>(); group && group->enabled()) {
        alpha *= group->alpha;
        blocks = blocks && group->blocksRaycasts;
    }
    // Layout never changes the hierarchy, so the child list can be walked in place.
    const std::vector<Transform*>& children = go.transform().Children();
    for (size_t i = 0; i < children.size(); ++i)
        Walk(children[i]->gameObject(), rect, matrix, alpha, blocks, clip, builder, scale);
}

// The result points into the hits vector, so it must not be kept past the next BuildFrame or
// Reset. Each target is tested in its own canvas units: 300 pixels at scale 1.5 become 200.
const UiSystem::Hit* UiSystem::HitAt(glm::vec2 screen) {
    const auto& hits = StateOf<Hit, Press>().hits;
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        Graphic* g = it->graphic.Get();
        RectTransform* rt = it->rect.Get();
        if (!g || !rt || !g->isActiveAndEnabled()) continue;
        const glm::vec2 p = screen / it->scale;
        if (InClip(it->clip, p) && g->Hit(*rt, p)) return &*it;
    }
    return nullptr;
}

GameObject* UiSystem::Raycast(glm::vec2 screen) {
    const Hit* hit = HitAt(screen);
    return hit ? &hit->graphic->gameObject() : nullptr;
}

bool UiSystem::PointerDown(int pointerId, glm::vec2 screen, int button) {
    const Hit* hit = HitAt(screen);
    if (!hit) return false;
    GameObject* target = &hit->graphic->gameObject();
    Press press;
    press.data.pointerId = pointerId;
    press.data.button = button;
    press.data.position = press.data.pressPosition = screen;
    press.data.scaleFactor = hit->scale;
    press.hit = Ref<GameObject>(target);
    // The handler interfaces are cast across to Component to reach the owning object, so whatever
    // implements one must also be a Component.
    auto holder = [](auto* handler) -> GameObject* {
        return handler ? &dynamic_cast<Component*>(handler)->gameObject() : nullptr;
    };
    // Click and drag holders are looked up separately and before the down handler runs, so a press
    // may click one object and drag another, such as an ancestor.
    press.click = Ref<GameObject>(holder(FindHandler<IPointerClickHandler>(target)));
    press.drag = Ref<GameObject>(holder(FindHandler<IDragHandler>(target)));
    if (auto* down = FindHandler<IPointerDownHandler>(target)) {
        press.down = Ref<GameObject>(holder(down));
        down->OnPointerDown(press.data);
    }
    // Stored once the down handler has returned; a second down with the same id replaces the
    // earlier press.
    StateOf<Hit, Press>().presses[pointerId] = press;
    return true;
}

void UiSystem::PointerMove(int pointerId, glm::vec2 screen) {
    auto& presses = StateOf<Hit, Press>().presses;
    auto it = presses.find(pointerId);
    if (it == presses.end()) return;
    Press& p = it->second;
    // The delta must be taken before the position is overwritten.
    p.data.delta = screen - p.data.position;
    p.data.position = screen;
    GameObject* dragObject = p.drag.Get();
    // Distance counts from where the press began, not from the last move: two moves of 6 pixels
    // the same way reach 12 and start the drag on the second. That same move also goes on to
    // OnDrag.
    if (!p.data.dragging && dragObject && glm::length(screen - p.data.pressPosition) >= kDragThreshold) {
        p.data.dragging = true;
        if (auto* begin = FindHandler<IBeginDragHandler>(dragObject)) begin->OnBeginDrag(p.data);
    }
    if (p.data.dragging && dragObject)
        if (auto* drag = FindHandler<IDragHandler>(dragObject)) drag->OnDrag(p.data);
}

void UiSystem::PointerUp(int pointerId, glm::vec2 screen, int button) {
    auto& presses = StateOf<Hit, Press>().presses;
    auto it = presses.find(pointerId);
    if (it == presses.end()) return;
    // Copied and erased before any handler runs, so handlers already see the pointer as released
    // and can change the map without harming this data.
    Press p = it->second;
    presses.erase(it);
    p.data.delta = screen - p.data.position;
    p.data.position = screen;
    p.data.button = button;
    if (GameObject* down = p.down.Get())
        if (auto* up = FindHandler<IPointerUpHandler>(down)) up->OnPointerUp(p.data);
    // A press that became a drag never clicks, even if the dragged object is gone by now.
    if (p.data.dragging) {
        if (GameObject* d = p.drag.Get())
            if (auto* end = FindHandler<IEndDragHandler>(d)) end->OnEndDrag(p.data);
        return;
    }
    GameObject* click = p.click.Get();
    if (!click) return;
    // A click needs the release over the same handler that was pressed.
    const Hit* hit = HitAt(screen);
    GameObject* releasedOn = hit ? &hit->graphic->gameObject() : nullptr;
    auto* handler = FindHandler<IPointerClickHandler>(releasedOn);
    // Compares the objects holding the handler, not the graphics, so pressing a button's
    // background and releasing on its label still clicks.
    if (handler && &dynamic_cast<Component*>(handler)->gameObject() == click) handler->OnPointerClick(p.data);
}

bool UiSystem::IsPointerOnUI(int pointerId) { return StateOf<Hit, Press>().presses.count(pointerId) > 0; }

}  // namespace eng
