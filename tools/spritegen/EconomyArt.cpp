/*
 * Draws the icons for currency, videos, boosters and the enemy's markers, layer by layer from back
 * to front. The four boosters begin with the same Medal and put their own sign on it. The other
 * icons stand alone, and AddTo ties the functions to their sprite names.
 */
#include "tools/spritegen/EconomyArt.h"

#include "tools/spritegen/Motifs.h"

namespace spritegen {
namespace {

using S = Sdf;
constexpr auto C = Rgb;

void Coin(Painter& p) {
    p.Shadow({64, 114}, 40, 7);
    p.InkShaded(S::Circle({64, 62}, 48), C(0xF2A900));
    p.Ink(S::Circle({64, 62}, 38), C(0xFFD23F), 2.f);
    p.Shine(S::Pie({64, 62}, 34, -80, -10), 0.35f);
    p.Text("$", {64, 63}, 72, C(0xFFF4C2), 3.f);
}

void Gem(Painter& p) {
    p.Shadow({64, 114}, 36, 6);
    // The facets below reuse these corners, so a change here has to be repeated in them.
    const Shape gem = S::Polygon({{22, 46}, {42, 22}, {86, 22}, {106, 46}, {64, 106}});
    p.InkShaded(gem, C(0x33A3F4));
    p.Fill(S::Polygon({{22, 46}, {106, 46}, {64, 106}}), C(0x1E6FC7).WithAlpha(0.55f));
    p.Fill(S::Polygon({{42, 22}, {64, 46}, {86, 22}}), C(0xBDE6FF).WithAlpha(0.8f));
    // All three points lie at y = 46, so the outline is a line across the gem's widest part.
    p.Fill(S::Outline(S::Polygon({{22, 46}, {106, 46}, {64, 46}}), 1.2f), Painter::kInk.WithAlpha(0.6f));
    p.Fill(S::Capsule({64, 46}, {64, 104}, 1.2f), Painter::kInk.WithAlpha(0.4f));
    p.Shine(S::Polygon({{34, 44}, {46, 28}, {54, 28}, {44, 44}}), 0.7f);
}

void Ads(Painter& p) {
    p.InkShaded(S::Box({64, 62}, {50, 38}, 12), C(0xE53935));
    p.Fill(Motifs::Play({68, 56}, 18), Painter::kWhite);
    p.Text("AD", {64, 90}, 26, C(0xFFE082), 2.f);
}

// A booster icon: a coloured medal with a white sign.
void Medal(Painter& p, Color color) {
    // Has to be the first call of a booster, since the disc would cover whatever was drawn before
    // it.
    p.InkShaded(S::Circle({64, 64}, 52), color);
    p.Ink(S::Ring({64, 64}, 44, 2.5f), color.Lighter(0.35f), 0.f);
}

void FastMove(Painter& p) {
    Medal(p, C(0x1E88E5));
    Motifs::SpeedLines(p, {40, 66}, 18, Painter::kWhite);
    // Joining sole and ankle first makes the shoe one silhouette.
    const Shape shoe = S::Union(S::Box({72, 74}, {26, 9}, 8), S::Box({60, 58}, {12, 14}, 6));
    p.Ink(shoe, Painter::kWhite);
    p.Ink(S::Box({72, 84}, {27, 4}, 3), C(0xFF7043), 2.f);
    p.Ink(S::Polygon({{80, 34}, {70, 54}, {80, 54}, {72, 70}, {94, 46}, {83, 46}, {90, 34}}), C(0xFFD23F), 2.f);
}

void FastHand(Painter& p) {
    Medal(p, C(0xFB8C00));
    Motifs::SpeedLines(p, {36, 66}, 16, Painter::kWhite);
    Motifs::Hand(p, {72, 66}, 0.95f, Painter::kWhite);
}

void InvisibleMan(Painter& p) {
    Medal(p, C(0x7E57C2));
    Shape ghost = S::Union(S::Circle({64, 54}, 26), S::Rect(38, 54, 90, 88));
    // Bites three scallops out of the hem. The circles stand 17 apart, twice their radius of 8.5,
    // so they touch and span x = 38.5 to 89.5, nearly the full width of the body.
    for (int i = 0; i < 3; ++i) ghost = S::Subtract(ghost, S::Circle({47.f + 17.f * static_cast<float>(i), 92}, 8.5f));
    // Part of the medal's violet shows through the body; the eyes come later and stay solid.
    p.Ink(ghost, Painter::kWhite.WithAlpha(0.75f));
    p.Fill(S::Ellipse({55, 52}, 5, 7), Painter::kInk);
    p.Fill(S::Ellipse({73, 52}, 5, 7), Painter::kInk);
    p.Fill(S::Ellipse({64, 70}, 6, 4), Painter::kInk.WithAlpha(0.7f));
}

void Haste(Painter& p) {
    Medal(p, C(0x43A047));
    p.Ink(S::Circle({64, 70}, 30), Painter::kWhite);
    p.Ink(S::Box({64, 34}, {7, 5}, 2), Painter::kWhite, 2.5f);
    // Both hands start at the dial's centre, {64, 70}, and have to move with it.
    p.Fill(S::Capsule({64, 70}, {64, 50}, 3), Painter::kInk);
    p.Fill(S::Capsule({64, 70}, {80, 76}, 3), Painter::kInk);
    p.Ink(S::Polygon({{92, 28}, {80, 50}, {90, 50}, {82, 68}, {106, 42}, {95, 42}, {102, 28}}), C(0xFFD23F), 2.f);
}

void SeekPlayer(Painter& p) {
    // The handle goes first, so the rim covers the end that reaches under it.
    p.Ink(S::Capsule({80, 80}, {108, 108}, 8), C(0x6D4C41));
    p.Ink(S::Ring({54, 54}, 30, 6), C(0x90A4AE));
    // A translucent pane, so what lies behind the lens still shows faintly.
    p.Fill(S::Circle({54, 54}, 24), C(0xE3F2FD).WithAlpha(0.7f));
    p.Text("!", {54, 55}, 50, C(0xE53935), 3.f);
}

void EnemyCamera(Painter& p) {
    p.Ink(S::Rect(84, 78, 96, 112), C(0x78909C));
    p.Ink(S::Rect(70, 104, 112, 114, 2), C(0x546E7A));
    const Shape body = S::Box({60, 58}, {40, 20}, 8, 18);
    p.InkShaded(body, C(0xECEFF1));
    // Tilted by the same 18 as the body, so the two stay in line.
    p.Ink(S::Box({22, 46}, {8, 14}, 3, 18), C(0x37474F));
    p.Ink(S::Circle({30, 47}, 8), C(0x263238), 2.f);
    p.Fill(S::Circle({30, 47}, 4), C(0x4FC3F7));
    p.Ink(S::Circle({88, 60}, 5), C(0xE53935), 2.f);
}

}  // namespace

void EconomyArt::AddTo(SpriteList& list) {
    AddSprite(list, "Items", "Coin", Coin);
    AddSprite(list, "Items", "Gem", Gem);
    AddSprite(list, "Items", "Ads", Ads);
    AddSprite(list, "Items", "FastMove", FastMove);
    AddSprite(list, "Items", "FastHand", FastHand);
    AddSprite(list, "Items", "InvisibleMan", InvisibleMan);
    AddSprite(list, "Items", "Haste", Haste);
    AddSprite(list, "Items", "SeekPlayer", SeekPlayer);
    AddSprite(list, "Items", "EnemyCamera", EnemyCamera);
}

}  // namespace spritegen
