/*
 * Draws the tool bundles and the hiding places. Wardrobe, bed, bookshelf and bin come from Motifs,
 * and details such as sparkles, badges or peeking eyes are painted over them. Numbered variants
 * share one drawing and differ by a captured index or colour.
 */
#include "tools/spritegen/CoverArt.h"

#include <string>

#include "tools/spritegen/Motifs.h"

namespace spritegen {
namespace {

using S = Sdf;
constexpr auto C = Rgb;

void BundleTuSach(Painter& p) {
    Motifs::Bookshelf(p, C(0x8D6E63));
    p.Ink(S::Capsule({84, 30}, {112, 6}, 4), C(0xB0BEC5), 2.f);
    Motifs::Sparkle(p, {104, 40}, 14);
    Motifs::Sparkle(p, {22, 16}, 10);
}

void BundleThungRacToilet(Painter& p) {
    Motifs::TrashCan(p, C(0x26A69A));
    p.Ink(S::Box({54, 18}, {20, 8}, 2, -12), Painter::kWhite, 2.f);
    p.Ink(S::Capsule({78, 26}, {96, 4}, 4), C(0xE53935), 2.f);
    Motifs::Sparkle(p, {106, 30}, 13);
}

// A bush of round leaf clumps; the clump pattern and colour tell the five apart.
void Bush(Painter& p, int variant) {
    const Color greens[] = {C(0x43A047), C(0x66BB6A), C(0x2E7D32), C(0x7CB342), C(0x388E3C)};
    const Color leaf = greens[variant % 5];
    p.Shadow({64, 110}, 50, 7);
    Shape bush = S::Rect(20, 70, 108, 106, 16);
    // Gives 3, 4, 5, 3 and 4 clumps for variants 0 to 4. It must stay above 1, because clumps - 1
    // is the divisor below.
    const int clumps = 3 + variant % 3;
    for (int i = 0; i < clumps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(clumps - 1);
        const float x = 28.f + 72.f * t;
        // A parabola over t from 0 to 1, highest in the middle. Variant 0 puts its clumps at {28,
        // 60}, {64, 38} and {100, 60}; odd variants sit 6 lower with smaller clumps.
        const float y = 60.f - 22.f * (1.f - (2.f * t - 1.f) * (2.f * t - 1.f)) + static_cast<float>(variant % 2) * 6.f;
        bush = S::Union(bush, S::Circle({x, y}, 20.f - static_cast<float>(variant % 2) * 3.f));
    }
    p.InkShaded(bush, leaf);
    if (variant == 1 || variant == 3) {
        // The remainder scatters the dots: offsets 0, 7, 2 and 9 put them at y = 58, 65, 60 and
        // 67.
        for (int i = 0; i < 4; ++i) p.Ink(S::Circle({34.f + 20.f * static_cast<float>(i), 58.f + static_cast<float>((i * 7) % 12)}, 4), C(variant == 1 ? 0xE91E63 : 0xFFEB3B), 1.5f);
    }
    Motifs::PeekingEyes(p, {64, 80});
    // Counts from 1, to match the number at the end of the sprite name.
    p.Badge(std::to_string(variant + 1), leaf.Darker(0.3f));
}

}  // namespace

void CoverArt::AddTo(SpriteList& list) {
    AddSprite(list, "Items", "Bundle_TuSach", BundleTuSach);
    AddSprite(list, "Items", "Bundle_ThungRac_Toilet", BundleThungRacToilet);
    AddSprite(list, "Items", "Cover_TuQuanAo", [](Painter& p) { Motifs::Wardrobe(p, C(0xA1662F), true); });
    AddSprite(list, "Items", "Cover_GamGiuong", [](Painter& p) {
        Motifs::Bed(p, C(0x5C6BC0));
        Motifs::PeekingEyes(p, {64, 104});
    });
    const Color woods[] = {C(0xD7A86E), C(0x6D4C41), C(0xE0E0E0)};
    for (int i = 0; i < 3; ++i) {
        AddSprite(list, "Items", "Cover_TuQuanAo" + std::to_string(i + 1), [wood = woods[i], i](Painter& p) {
            Motifs::Wardrobe(p, wood, true);
            p.Badge(std::to_string(i + 1), C(0x5D4037));
        });
    }
    for (int i = 0; i < 5; ++i)
        AddSprite(list, "Items", "Cover_BuiCay" + std::to_string(i + 1), [i](Painter& p) { Bush(p, i); });
}

}  // namespace spritegen
