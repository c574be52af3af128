/*
 * Lays a canvas of sample widgets over the render demo's room. Build makes the room first, then
 * the canvas, and hands the canvas to one helper per widget group; the helpers are independent of
 * each other. Each builds its objects with Element, which fixes anchor, position and size, and
 * adds text with Label. Motion comes from tweens started during the build, which keep running
 * afterwards without any update code here.
 */
#include "engine/app/demos/UiDemo.h"

#include <string>

#include "engine/app/App.h"
#include "engine/app/demos/RenderDemo.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

// Both anchors are set to the same point, so `size` is the element's full size and `position` its
// offset from that point of the parent. A caller that wants stretching has to spread the anchors
// afterwards, as TitleBar and Label do.
RectTransform& Element(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject& go = World::Current().CreateGameObject(name, nullptr, &parent.transform());
    auto& rt = go.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

// The zero size is only a placeholder: Stretch makes the text fill its parent, so alignment works
// against the parent's whole area.
Text& Label(GameObject& parent, const std::string& text, float size, glm::vec4 colour) {
    auto& rt = Element(parent, "Label", {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt.Stretch();
    auto& t = rt.gameObject().AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = colour;
    return t;
}

Button& MakeButton(GameObject& parent, const char* caption, glm::vec2 anchor, glm::vec2 position, glm::vec4 colour) {
    auto& rt = Element(parent, caption, anchor, position, UiDemo::kButtonSize);
    rt.gameObject().AddComponent<Image>().color = colour;
    auto& b = rt.gameObject().AddComponent<Button>();
    b.pressedScale = 0.92f;
    Label(rt.gameObject(), std::string("<b>") + caption + "</b>", 30, {1, 1, 1, 1});
    return b;
}

void TitleBar(GameObject& canvas) {
    auto& bar = Element(canvas, "TitleBar", {0.5f, 1.f}, {0, -UiDemo::kTitleBarHeight / 2}, {0, UiDemo::kTitleBarHeight});
    // Spreading the anchors along the top edge makes the width follow the canvas, with the zero in
    // the size adding nothing. The offset of -55, half the height of 110, puts the bar's upper
    // edge on the canvas's.
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.gameObject().AddComponent<Image>().color = UiDemo::kTitleBarColor;
    auto& title = Label(bar.gameObject(), "<b>PRANKSTER</b> <size=28><color=#FFFFFF>interface demo</color></size>", 56,
                        UiDemo::kTitleTextColor);
    title.alignment = TextAnchor::MiddleCenter;
}

void ButtonRow(GameObject& canvas) {
    const glm::vec4 colours[] = {UiDemo::kButtonColor, {0.95f, 0.35f, 0.25f, 1}, {0.3f, 0.8f, 0.35f, 1},
                                 {0.6f, 0.35f, 0.9f, 1}};
    const char* captions[] = {"PLAY", "SKINS", "BOOST", "MORE"};
    // A step of 172 leaves 12 units between buttons 160 wide. Centres fall at 110, 282, 454 and
    // 626, so the last one ends at 706, inside the 720 reference width.
    for (int i = 0; i < 4; ++i)
        MakeButton(canvas, captions[i], {0, 0}, {UiDemo::kButtonCentre.x + 172.f * static_cast<float>(i), UiDemo::kButtonCentre.y},
                   colours[i]);
}

void RadialFill(GameObject& canvas) {
    auto& ring = Element(canvas, "Cooldown", {0, 0}, {90, 330}, {120, 120});
    auto& back = ring.gameObject().AddComponent<Image>();
    back.color = {0, 0, 0, 0.5f};
    auto& fillRect = Element(ring.gameObject(), "Fill", {0.5f, 0.5f}, {0, 0}, {110, 110});
    auto& fill = fillRect.gameObject().AddComponent<Image>();
    fill.color = {1, 0.8f, 0.2f, 1};
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillOrigin = 2;
    // The tween loops forever and can outlive the image, so it holds a Ref and checks it on each
    // step instead of keeping a plain reference.
    Ref<Image> ref(fill);
    Tweens::Value(0.f, 1.f, 3.f, [ref](float v) {
        if (ref) ref->fillAmount = v;
    })->SetLoops(-1, LoopType::Restart).SetEase(Ease::Linear);
}

void ScrollList(GameObject& canvas) {
    auto& view = Element(canvas, "Pranks", {0, 1}, {200, -420}, {340, 360});
    view.gameObject().AddComponent<Image>().color = {1, 1, 1, 0.85f};
    view.gameObject().AddComponent<RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    // The height starts at 0 and the layout group grows it to fit the rows. The pivot at the top
    // left makes it grow downwards. Eight rows of 56, seven gaps of 8 and padding of 20 come to
    // 524, more than the view's 360, so there is something to scroll.
    auto& content = Element(view.gameObject(), "Content", {0, 1}, {0, 0}, {340, 0});
    content.pivot = {0, 1};
    auto& column = content.gameObject().AddComponent<VerticalLayoutGroup>();
    column.padding = {10, 10, 10, 10};
    column.spacing = {0, 8};
    column.fitHeightToContent = true;
    scroll.content = Ref<RectTransform>(content);
    const char* pranks[] = {"Glue the chair", "Rig the toilet", "Fill the cake", "Wobble the ladder",
                            "Pepper the soup", "Honk the horn", "Soap the stairs", "Hide the remote"};
    for (int i = 0; i < 8; ++i) {
        auto& row = Element(content.gameObject(), "Row", {0, 1}, {0, 0}, {320, 56});
        row.gameObject().AddComponent<Image>().color = i % 2 ? glm::vec4(0.85f, 0.9f, 1, 1) : glm::vec4(0.75f, 0.82f, 1, 1);
        auto& t = Label(row.gameObject(), std::to_string(i + 1) + ". " + pranks[i], 24, {0.1f, 0.1f, 0.2f, 1});
        t.alignment = TextAnchor::MiddleLeft;
    }
}

void ToggleAndCounter(GameObject& canvas) {
    auto& box = Element(canvas, "Sound", {1, 0}, {-110, 230}, {60, 60});
    box.gameObject().AddComponent<Image>().color = {1, 1, 1, 1};
    auto& check = Element(box.gameObject(), "Check", {0.5f, 0.5f}, {0, 0}, {40, 40});
    auto& mark = check.gameObject().AddComponent<Image>();
    mark.color = {0.2f, 0.7f, 0.2f, 1};
    auto& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.graphic = Ref<Graphic>(mark);
    toggle.isOn = true;
    auto& caption = Element(box.gameObject(), "Caption", {0, 0.5f}, {-90, 0}, {140, 50});
    caption.gameObject().AddComponent<Text>().text = "Sound";

    auto& coins = Element(canvas, "Coins", {0, 1}, {140, -170}, {240, 60});
    coins.gameObject().AddComponent<Image>().color = {0, 0, 0, 0.55f};
    auto& text = Label(coins.gameObject(), "0", 34, {1, 0.85f, 0.1f, 1});
    Ref<Text> ref(text);
    Tweens::Counter(0, 1250000, 4.f, [ref](const std::string& s) {
        if (ref) ref->text = "<b>" + s + "</b>";
    })->SetEase(Ease::OutCubic);
}

void Badges(GameObject& canvas) {
    // Five cells of 56 with four gaps of 8 take 312 of the 320 width, so ten badges make two rows,
    // 120 high in a grid of 140.
    auto& grid = Element(canvas, "Badges", {1, 1}, {-170, -330}, {320, 140});
    auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g.cellSize = {56, 56};
    g.spacing = {8, 8};
    for (int i = 0; i < 10; ++i) {
        auto& cell = Element(grid.gameObject(), "Badge", {0, 1}, {0, 0}, {56, 56});
        const float hue = static_cast<float>(i) / 10.f;
        cell.gameObject().AddComponent<Image>().color = {0.5f + 0.5f * hue, 0.9f - 0.6f * hue, 0.4f + 0.3f * hue, 1};
        Label(cell.gameObject(), std::to_string(i + 1), 26, {0.1f, 0.1f, 0.1f, 1});
    }
}

void RevealingPanel(GameObject& canvas) {
    auto& panel = Element(canvas, "Popup", {0.5f, 0.5f}, {0, 80}, {460, 300});
    panel.gameObject().AddComponent<Image>().color = {0.98f, 0.95f, 0.85f, 0.97f};
    auto& t = Label(panel.gameObject(), "<b>Level complete!</b>\n<color=#2E7D32>+120</color> coins<br>Tap to go on", 34,
                    {0.2f, 0.15f, 0.1f, 1});
    t.alignment = TextAnchor::MiddleCenter;
    Transform& tr = panel.transform();
    // The panel starts at scale 0 and the sequence ends there too, so restarting shows no jump.
    // One cycle lasts 0.35 + 2 + 0.35 + 1 = 3.7 seconds, the last second with the panel hidden.
    tr.SetLocalScale(glm::vec3(0.f));
    auto seq = Tweens::MakeSequence();
    auto reveal = Tweens::Scale(tr, 1.f, 0.35f);
    reveal->SetEase(Ease::OutBack);
    auto disappear = Tweens::Scale(tr, 0.f, 0.35f);
    disappear->SetEase(Ease::InBack);
    seq->Append(reveal).AppendInterval(2.f).Append(disappear).AppendInterval(1.f);
    seq->SetLoops(-1);
    seq->SetTarget(tr);
}

}  // namespace

void UiDemo::Build(App& app) {
    RenderDemo::Build(app);
    GameObject& canvasObject = World::Current().CreateGameObject("Canvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.matchWidthOrHeight = 0.5f;
    TitleBar(canvasObject);
    ButtonRow(canvasObject);
    RadialFill(canvasObject);
    ScrollList(canvasObject);
    ToggleAndCounter(canvasObject);
    Badges(canvasObject);
    RevealingPanel(canvasObject);
    // The count is for the whole world, so it includes the room's objects as well as the widgets.
    Log::Info("UI demo: {} objects", World::Current().ObjectCount());
}

}  // namespace eng
