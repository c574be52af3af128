#include "tools/spritegen/AdArt.h"

#include "tools/spritegen/Motifs.h"

namespace spritegen {
namespace {

using S = Sdf;
constexpr auto C = Rgb;

// A rounded card in the ad's colour with its word along the bottom.
void CardBase(Painter& p, Color colour, const char* word) {
    p.InkShaded(S::Rect(6, 6, 122, 122, 14), colour);
    p.Shine(S::Polygon({{12, 12}, {70, 12}, {12, 60}}), 0.2f);
    p.Text(word, {64, 102}, 22, Painter::kWhite, 3.f);
}

// The arena: a ring of sand, the spinning player and the streak of his dash.
void ModeCard(Painter& p) {
    CardBase(p, C(0xEF6C00), "ARENA");
    p.Ink(S::Ellipse({64, 50}, 50, 30), C(0xFFE0B2), 3.f);
    p.Fill(S::Ring({64, 50}, 20, 2.5f), C(0xE65100).WithAlpha(0.6f));
    p.Fill(S::Capsule({26, 56}, {54, 50}, 4), Painter::kWhite.WithAlpha(0.7f));
    p.InkShaded(S::Circle({64, 50}, 11), C(0x1E88E5));
    p.Ink(S::Circle({94, 40}, 8), C(0xD32F2F), 2.f);
}

// The shop: a shirt on a hanger with a star, for new skins.
void SkinCard(Painter& p) {
    CardBase(p, C(0x8E24AA), "SKINS");
    const Shape shirt = S::Union(S::Rect(46, 30, 82, 80, 5),
                                 S::Union(S::Box({40, 38}, {11, 7}, 3, -30), S::Box({88, 38}, {11, 7}, 3, 30)));
    p.InkShaded(shirt, C(0x4FC3F7));
    p.Ink(S::Capsule({54, 24}, {74, 24}, 3), C(0x90A4AE), 2.f);
    p.Ink(S::Star({64, 54}, 12, 5, 5), C(0xFFD600), 2.f);
    Motifs::Sparkle(p, {102, 28}, 10);
    Motifs::Sparkle(p, {22, 66}, 8);
}

// Haste: a lightning bolt beside speed lines.
void BoosterCard(Painter& p) {
    CardBase(p, C(0x1E88E5), "HASTE");
    for (int i = 0; i < 3; ++i) {
        const float y = 34.f + 16.f * static_cast<float>(i);
        p.Fill(S::Capsule({18, y}, {44, y}, 3), Painter::kWhite.WithAlpha(0.6f));
    }
    p.InkShaded(S::Polygon({{72, 14}, {50, 52}, {64, 52}, {56, 84}, {88, 40}, {72, 40}, {84, 14}}), C(0xFFD600));
    Motifs::Sparkle(p, {104, 34}, 10);
}

}  // namespace

void AdArt::AddTo(SpriteList& list) {
    AddSprite(list, "Ads", "house_ad_mode", ModeCard);
    AddSprite(list, "Ads", "house_ad_skin", SkinCard);
    AddSprite(list, "Ads", "house_ad_booster", BoosterCard);
}

}  // namespace spritegen
