#pragma once
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

// The on-screen stick as a game screen lays it out: an invisible touch area over the lower half of
// the canvas, a ring 200 wide (so the knob travels 100) hidden until a finger lands, and a knob.
inline eng::Joystick& MakeJoystickRig(eng::World& world) {
    auto& canvas = world.CreateGameObject("Canvas").AddComponent<eng::Canvas>();
    auto& area = world.CreateGameObject("Area", nullptr, &canvas.transform());
    auto& areaRect = area.AddComponent<eng::RectTransform>();
    areaRect.anchorMin = {0.f, 0.f};
    areaRect.anchorMax = {1.f, 0.5f};
    areaRect.sizeDelta = {0.f, 0.f};
    area.AddComponent<eng::Image>().color = {1.f, 1.f, 1.f, 0.f};
    auto& ring = world.CreateGameObject("Ring", nullptr, &area.transform());
    auto& ringRect = ring.AddComponent<eng::RectTransform>();
    ringRect.sizeDelta = {200.f, 200.f};
    ring.AddComponent<eng::Image>().raycastTarget = false;
    auto& knob = world.CreateGameObject("Knob", nullptr, &ring.transform());
    auto& knobRect = knob.AddComponent<eng::RectTransform>();
    knobRect.sizeDelta = {80.f, 80.f};
    knob.AddComponent<eng::Image>().raycastTarget = false;
    auto& stick = area.AddComponent<eng::Joystick>();
    stick.background = eng::Ref<eng::RectTransform>(&ringRect);
    stick.handle = eng::Ref<eng::RectTransform>(&knobRect);
    ring.SetActive(false);
    return stick;
}
