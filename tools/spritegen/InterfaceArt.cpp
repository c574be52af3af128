/*
 * Draws the interface sprites from distance-field shapes and adds them to the sprite list. Each
 * drawing function lays its shapes from back to front on the Painter it is given, in coordinates
 * laid out for a 128 by 128 picture with y growing downwards. The functions share no state; frames
 * and card backgrounds take an index that selects colours and ornaments. AddTo pairs the functions
 * with their names, and binds the index for these two families.
 */
#include "tools/spritegen/InterfaceArt.h"

#include <string>

#include "tools/spritegen/Motifs.h"

namespace spritegen {
namespace {

using S = Sdf;
constexpr auto C = Rgb;

void ButtonRound(Painter& p) {
    // The shadow comes first and sits 8 units lower than the button of the same radius, so only a
    // crescent stays visible below it.
    p.Fill(S::Circle({64, 70}, 54), Painter::kInk.WithAlpha(0.35f));
    p.InkShaded(S::Circle({64, 62}, 54), C(0x43A047));
    // The highlight is cut to the part of a smaller circle above y 52, which keeps it off the rim
    // and in the upper half.
    p.Shine(S::Intersect(S::Circle({64, 62}, 46), S::Rect(0, 0, 128, 52)), 0.3f);
}

void Panel(Painter& p) {
    p.Ink(S::Rect(6, 6, 122, 122, 18), C(0xFFF3E0), 4.f);
    p.Fill(S::Outline(S::Rect(16, 16, 112, 112, 12), 1.5f), C(0xFFCC80));
}

// Card frames by level: plain silver, green with a gem, purple with gold corners.
void Frame(Painter& p, int level) {
    // Indexed without a check, so level must be 0..2.
    const Color rims[] = {C(0xB0BEC5), C(0x43A047), C(0x8E24AA)};
    // Cutting 18..110 out of 6..122 leaves a rim 12 units wide with a clear middle. The thin white
    // line at 12 below runs along the centre of that rim.
    const Shape rim = S::Subtract(S::Rect(6, 6, 122, 122, 16), S::Rect(18, 18, 110, 110, 8));
    p.InkShaded(rim, rims[level]);
    p.Fill(S::Outline(S::Rect(12, 12, 116, 116, 12), 1.f), Painter::kWhite.WithAlpha(0.6f));
    // The conditions add up: level 2 gets this gem, a square turned by 45 degrees, as well as the
    // corner stars.
    if (level >= 1) p.Ink(S::Box({64, 10}, {8, 8}, 1, 45), C(0x4FC3F7), 2.f);
    if (level >= 2) {
        for (const Vec2 c : {Vec2{14, 14}, Vec2{114, 14}, Vec2{14, 114}, Vec2{114, 114}})
            p.Ink(S::Star(c, 11, 5, 4), C(0xFFD600), 2.f);
    }
}

void ProgressRing(Painter& p) {
    p.Ink(S::Ring({64, 64}, 50, 9), C(0x66BB6A), 2.5f);
    p.Fill(S::Ring({64, 64}, 52, 2), Painter::kWhite.WithAlpha(0.4f));
}

void JoystickBase(Painter& p) {
    p.Fill(S::Circle({64, 64}, 58), Painter::kInk.WithAlpha(0.35f));
    p.Ink(S::Ring({64, 64}, 56, 3), C(0x90A4AE), 2.f);
    // One arrowhead at the top, its tip at y 10, is turned about the centre by 0, 90, 180 and 270
    // degrees.
    for (int i = 0; i < 4; ++i)
        p.Ink(S::Rotate(S::Polygon({{54, 22}, {64, 10}, {74, 22}}), {64, 64}, 90.f * static_cast<float>(i)), Painter::kWhite, 2.f);
}

void JoystickKnob(Painter& p) {
    p.InkShaded(S::Circle({64, 64}, 44), C(0xECEFF1), 3.f);
    p.Fill(S::Ring({64, 64}, 30, 2), C(0xB0BEC5));
    p.Shine(S::Ellipse({52, 46}, 16, 9), 0.6f);
}

void Close(Painter& p) {
    p.InkShaded(S::Circle({64, 64}, 50), C(0xE53935));
    p.Ink(S::Union(S::Capsule({44, 44}, {84, 84}, 8), S::Capsule({84, 44}, {44, 84}, 8)), Painter::kWhite, 2.f);
}

void Star(Painter& p) {
    p.InkShaded(S::Star({64, 68}, 56, 24, 5), C(0xFFCA28), 4.f);
    p.Shine(S::Star({56, 54}, 14, 6, 5), 0.5f);
}

void Lock(Painter& p) {
    // The clip at y 60 keeps only the arch of the ring. The body is painted later and starts at y
    // 56, so it hides the lower ends of arch and legs.
    p.Ink(S::Intersect(S::Ring({64, 52}, 24, 6), S::Rect(0, 0, 128, 60)), C(0x90A4AE));
    p.Ink(S::Union(S::Rect(34, 50, 40, 62), S::Rect(88, 50, 94, 62)), C(0x90A4AE));
    p.InkShaded(S::Rect(28, 56, 100, 116, 10), C(0xFFB300));
    p.Ink(S::Union(S::Circle({64, 80}, 8), S::Rect(60, 80, 68, 98, 2)), Painter::kInk, 0.f);
}

void Tick(Painter& p) {
    p.InkShaded(S::Circle({64, 64}, 50), C(0x43A047));
    p.Ink(S::Union(S::Capsule({38, 66}, {56, 84}, 7), S::Capsule({56, 84}, {92, 44}, 7)), Painter::kWhite, 2.f);
}

void PointerHand(Painter& p) {
    // The parts are joined into one shape before inking, so the outline follows the whole hand and
    // does not cross it between the fingers.
    Shape hand = S::Union(S::Box({70, 86}, {22, 22}, 10), S::Capsule({56, 18}, {56, 70}, 8));
    // The folded fingers stand at x 70, 80 and 90, beside the long pointing one at 56.
    for (int i = 0; i < 3; ++i) hand = S::Union(hand, S::Capsule({70.f + 10.f * static_cast<float>(i), 62}, {70.f + 10.f * static_cast<float>(i), 76}, 6));
    hand = S::Union(hand, S::Capsule({44, 78}, {52, 96}, 6));
    p.InkShaded(hand, Painter::kWhite);
    p.Ink(S::Rect(50, 106, 94, 120, 3), C(0x1E88E5));
}

void Card(Painter& p, int rarity) {
    // Indexed without a check, so rarity must be 0..4, in the order of the names in AddTo.
    const Color colors[] = {C(0x9E9E9E), C(0x78909C), C(0x43A047), C(0x1E88E5), C(0x8E24AA)};
    const Color c = colors[rarity];
    p.InkShaded(S::Rect(10, 4, 118, 124, 12), c);
    p.Fill(S::Rect(18, 12, 110, 116, 8), c.Lighter(0.25f));
    // The row of stars is centred on x 64 with steps of 20: rarity 3 puts them at 44, 64 and 84,
    // rarity 2 at 54 and 74, and rarity 0 draws none.
    for (int i = 0; i < rarity; ++i)
        p.Ink(S::Star({64 + (static_cast<float>(i) - static_cast<float>(rarity - 1) * 0.5f) * 20.f, 106}, 8, 3.5f, 5), C(0xFFD600), 1.5f);
    p.Shine(S::Polygon({{18, 12}, {70, 12}, {18, 64}}), 0.2f);
}

// A cog: a wheel of eight teeth around a hole, for the settings buttons.
void Settings(Painter& p) {
    Shape cog = S::Circle({64, 64}, 36);
    // Eight teeth at steps of 45 degrees close the circle. Their inner ends overlap the wheel, so
    // the union has no gaps.
    for (int i = 0; i < 8; ++i)
        cog = S::Union(cog, S::Rotate(S::Box({64, 22}, {10, 14}, 3), {64, 64}, 45.f * static_cast<float>(i)));
    // The hole is cut after the teeth are joined, so the background shows through it. The grey
    // ring at radius 24 lies between the hole at 15 and the wheel's edge at 36.
    p.InkShaded(S::Subtract(cog, S::Circle({64, 64}, 15)), C(0xECEFF1), 3.f);
    p.Fill(S::Ring({64, 64}, 24, 2), C(0xB0BEC5));
}

void RandomSkin(Painter& p) {
    p.InkShaded(S::Rect(14, 8, 114, 120, 14), C(0x7E57C2));
    p.Fill(S::Rect(22, 16, 106, 112, 10), C(0x9575CD));
    p.Text("?", {64, 62}, 86, C(0xFFEB3B), 4.f);
}

}  // namespace

void InterfaceArt::AddTo(SpriteList& list) {
    AddSprite(list, "UI", "btn_round", ButtonRound);
    AddSprite(list, "UI", "panel", Panel);
    // The index is captured by value, because the drawing function stays in the list after the
    // loop variable is gone.
    for (int i = 0; i < 3; ++i) AddSprite(list, "UI", "frame_" + std::to_string(i), [i](Painter& p) { Frame(p, i); });
    AddSprite(list, "UI", "progress_ring", ProgressRing);
    AddSprite(list, "UI", "joystick_base", JoystickBase);
    AddSprite(list, "UI", "joystick_knob", JoystickKnob);
    AddSprite(list, "UI", "close", Close);
    AddSprite(list, "UI", "star", Star);
    AddSprite(list, "UI", "lock", Lock);
    AddSprite(list, "UI", "tick", Tick);
    AddSprite(list, "UI", "pointer_hand", PointerHand);
    AddSprite(list, "UI", "RandomSkin", RandomSkin);
    AddSprite(list, "UI", "settings", Settings);
    // Card backgrounds are looked up by rarity name, so their files carry exactly that name.
    const char* rarities[] = {"None", "Common", "Uncommon", "Rare", "Epic"};
    // The index picks both the file name here and the colour in Card, so the two arrays must keep
    // the same order. Index 3 gives the sprite CardBg_Rare in CardBg/Rare.png.
    for (int i = 0; i < 5; ++i)
        list.push_back({std::string("CardBg_") + rarities[i], std::string("CardBg/") + rarities[i] + ".png",
                        [i](Painter& p) { Card(p, i); }});
}

}  // namespace spritegen
