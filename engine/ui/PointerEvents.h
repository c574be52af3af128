#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

// One pointer's part in an interface gesture. Positions are in screen pixels, origin bottom-left.
struct PointerEventData {
    int pointerId = 0;
    int button = 0;  // 0 is the primary button (or a finger)
    glm::vec2 position{0.f};
    glm::vec2 pressPosition{0.f};
    glm::vec2 delta{0.f};
    bool dragging = false;
    // Screen pixels per canvas unit of the canvas the pointer went down on.
    float scaleFactor = 1.f;
};

// Components receive the gestures they implement; an event goes to the nearest object, from the
// touched graphic up through its parents, with a component that implements it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// A list of parameterless callbacks (a button's onClick).
class UiEvent {
public:
    int AddListener(std::function<void()> fn) {
        listeners.push_back({++lastId, std::move(fn)});
        return lastId;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    void Invoke() {
        const auto snapshot = listeners;
        for (const auto& l : snapshot) l.second();
    }
    [[nodiscard]] size_t Count() const { return listeners.size(); }

private:
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int lastId = 0;
};

// A list of callbacks taking a value (a toggle's onValueChanged).
template <typename T>
class UiValueEvent {
public:
    void AddListener(std::function<void(T)> fn) { listeners.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners.clear(); }
    void Invoke(T value) {
        const auto snapshot = listeners;
        for (const auto& l : snapshot) l(value);
    }

private:
    std::vector<std::function<void(T)>> listeners;
};

// The nearest component of type T from `go` up through its parents.
template <typename T>
[[nodiscard]] T* FindHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().Components())
            if (auto* h = dynamic_cast<T*>(c.get()); h && c->isActiveAndEnabled()) return h;
    return nullptr;
}

}  // namespace eng
