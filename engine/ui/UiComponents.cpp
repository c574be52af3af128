/*
 * Binds the string names of the interface components and their fields to the C++ types and
 * members. RegisterUiComponents passes one registry through four helpers, and each type that has
 * fields gives Register a lambda that adds them to a field builder. Lists shared by several types
 * sit in the Describe templates, so those types keep identical keys. The strings are what authored
 * data refers to, so changing one breaks data that uses it, while a C++ member can be renamed
 * without touching its key.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

// The builder is typed for the concrete component while the member pointers name the base class
// Selectable, so a single list serves both Button and Toggle. A field added here appears on both.
template <typename T>
void DescribeSelectable(FieldBuilder<Component, T>& f) {
    f.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("pressedScale", &Selectable::pressedScale);
}

// GridLayoutGroup uses this list directly; the horizontal and vertical groups receive it through
// DescribeLinear. A key added here therefore reaches all three and must not clash with their own.
template <typename T>
void DescribeGroup(FieldBuilder<Component, T>& f) {
    f.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("fitWidthToContent", &LayoutGroup::fitWidthToContent)
        .Field("fitHeightToContent", &LayoutGroup::fitHeightToContent);
}

template <typename T>
void DescribeLinear(FieldBuilder<Component, T>& f) {
    DescribeGroup(f);
    f.Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight);
}

void RegisterCanvases(ComponentRegistry& registry) {
    // The lambdas take auto& because the builder's type changes with the registered component.
    registry.Register<Canvas>("Canvas", [](auto& f) {
        // UiSystem sorts the top-level canvases by sortingOrder, lower values first, so a higher
        // one is drawn over the others and is hit before them.
        f.Field("sortingOrder", &Canvas::sortingOrder)
            .Field("referenceResolution", &Canvas::referenceResolution)
            .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize);
    });
    registry.Register<CanvasGroup>("CanvasGroup", [](auto& f) {
        // While UiSystem walks the tree, alpha multiplies into everything below the group, and a
        // false blocksRaycasts keeps the whole subtree out of the pointer targets.
        f.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    });
    // On the object of a top-level canvas the pivot given here does not last: UiSystem stretches
    // that rectangle and sets its pivot to zero each time it builds a frame.
    registry.Register<RectTransform>("RectTransform", [](auto& f) {
        f.Field("anchorMin", &RectTransform::anchorMin)
            .Field("anchorMax", &RectTransform::anchorMax)
            .Field("pivot", &RectTransform::pivot)
            .Field("anchoredPosition", &RectTransform::anchoredPosition)
            .Field("sizeDelta", &RectTransform::sizeDelta);
    });
}

void RegisterGraphics(ComponentRegistry& registry) {
    registry.Register<Image>("Image", [](auto& f) {
        f.Field("color", &Image::color)
            .Field("raycastTarget", &Image::raycastTarget)
            .Field("sprite", &Image::sprite)
            .Field("type", &Image::type)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillAmount", &Image::fillAmount)
            .Field("fillClockwise", &Image::fillClockwise)
            .Field("preserveAspect", &Image::preserveAspect)
            .Field("greyscale", &Image::greyscale);
    });
    // The Text constructor turns raycastTarget off, so a text lets pointers through unless this
    // field or code turns it on. The cached layout needs no entry, because it is rebuilt whenever
    // its inputs differ.
    registry.Register<Text>("Text", [](auto& f) {
        f.Field("text", &Text::text)
            .Field("color", &Text::color)
            .Field("raycastTarget", &Text::raycastTarget)
            .Field("fontSize", &Text::fontSize)
            .Field("alignment", &Text::alignment)
            .Field("richText", &Text::richText)
            .Field("bold", &Text::bold)
            .Field("wrap", &Text::wrap)
            .Field("lineSpacing", &Text::lineSpacing);
    });
}

void RegisterControls(ComponentRegistry& registry) {
    registry.Register<Button>("Button", [](auto& f) { DescribeSelectable(f); });
    registry.Register<Toggle>("Toggle", [](auto& f) {
        DescribeSelectable(f);
        f.Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic);
    });
    // Registered by name alone, with no fields; UiSystem only asks whether the mask is enabled and
    // takes the clip from the object's rectangle.
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<ScrollRect>("ScrollRect", [](auto& f) {
        f.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate);
    });
    registry.Register<Joystick>("Joystick", [](auto& f) {
        f.Field("background", &Joystick::background)
            .Field("handle", &Joystick::handle)
            .Field("handleRange", &Joystick::handleRange)
            .Field("deadZone", &Joystick::deadZone)
            .Field("hideWhenReleased", &Joystick::hideWhenReleased);
    });
}

void RegisterLayouts(ComponentRegistry& registry) {
    registry.Register<LayoutElement>("LayoutElement", [](auto& f) {
        f.Field("preferredWidth", &LayoutElement::preferredWidth)
            .Field("preferredHeight", &LayoutElement::preferredHeight)
            .Field("ignoreLayout", &LayoutElement::ignoreLayout);
    });
    // Both directions share one field list, so their authored data differs only in the type name.
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", [](auto& f) { DescribeLinear(f); });
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", [](auto& f) { DescribeLinear(f); });
    // Takes the common group fields without the expand and control flags of the linear groups, and
    // adds its own two.
    registry.Register<GridLayoutGroup>("GridLayoutGroup", [](auto& f) {
        DescribeGroup(f);
        f.Field("cellSize", &GridLayoutGroup::cellSize).Field("constraintCount", &GridLayoutGroup::constraintCount);
    });
}

}  // namespace

// A new interface component needs a Register call in one of these helpers before it can be found
// by name.
void RegisterUiComponents(ComponentRegistry& registry) {
    RegisterCanvases(registry);
    RegisterGraphics(registry);
    RegisterControls(registry);
    RegisterLayouts(registry);
}

}  // namespace eng
