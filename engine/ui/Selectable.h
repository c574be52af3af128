#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

// Something that can be pressed: tints its target graphic (normal, pressed, disabled) and knows
// whether it can be used right now (its own flag and every CanvasGroup above it).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1.f, 1.f, 1.f, 1.f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Scale of the object while pressed (1: no scaling).
    float pressedScale = 1.f;

    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsPressed() const { return pressed; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    // Hook for press and release with the primary button.
    virtual void Pressed(PointerEventData&) {}
    virtual void Released(PointerEventData&) {}

private:
    void ApplyLook();
    bool pressed = false;
    glm::vec3 restScale{1.f};
};

// Runs onClick when pressed and released over it with the primary pointer.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent onClick;
    void OnPointerClick(PointerEventData& e) override;
};

// A switch: a click flips isOn, shows or hides `graphic`, and reports the new value.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = false;
    Ref<Graphic> graphic;
    UiValueEvent<bool> onValueChanged;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void Start() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void ShowGraphic();
};

}  // namespace eng
