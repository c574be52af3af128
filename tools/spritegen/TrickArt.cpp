/*
 * Draws item pictures from simple geometric shapes and registers each as a sprite under "Items". A
 * drawing function hands its Painter one shape after another, and later shapes lie over earlier
 * ones, so the order of the calls decides what stands in front. Positions are fixed numbers in a
 * square about 128 units wide, with y growing downwards. Parts that should read as one body are
 * joined with Union before painting, which keeps an outline from running across the joint. The
 * functions share no state; the table in AddTo ties them to sprite names, and Socket, SpikeBoard
 * and Rake serve two names each through a flag.
 */
#include "tools/spritegen/TrickArt.h"

#include <cmath>

#include "tools/spritegen/Motifs.h"

namespace spritegen {
namespace {

using S = Sdf;
constexpr auto C = Rgb;

// Works from the plate upwards. The icing goes on after both tiers, so its band covers the line
// where the upper tier ends at y 64 and the lower one starts at 62.
void BanhSinhNhat(Painter& p) {
    p.Ink(S::Ellipse({64, 108}, 54, 10), C(0xECEFF1));
    p.InkShaded(S::Rect(20, 62, 108, 106, 6), C(0xF8BBD0));
    p.InkShaded(S::Rect(34, 34, 94, 64, 5), C(0xF48FB1));
    Shape icing = S::Rect(20, 62, 108, 70, 4);
    // Six drips 15 apart have centres from x 26 to 101; with radius 6 they reach from 20 to 107,
    // which keeps them inside the tier's 20 to 108.
    for (int i = 0; i < 6; ++i) icing = S::Union(icing, S::Circle({26.f + 15.f * static_cast<float>(i), 72}, 6));
    p.Fill(icing, Painter::kWhite);
    // Candles stand at x 46, 64 and 82, symmetric about the middle of the upper tier, and end at
    // its top edge, y 34.
    for (int i = 0; i < 3; ++i) {
        const float x = 46.f + 18.f * static_cast<float>(i);
        p.Ink(S::Rect(x - 3, 16, x + 3, 34, 1), C(0x64B5F6), 1.5f);
        p.Ink(Motifs::Drop({x, 12}, 3.5f), C(0xFFB300), 1.5f);
    }
}

// A plain wooden chair seen from the front, shared by the glued-chair target.
void Chair(Painter& p) {
    p.Ink(S::Rect(32, 10, 42, 110, 2), C(0xA1662F));
    p.Ink(S::Rect(86, 10, 96, 110, 2), C(0xA1662F));
    p.Ink(S::Rect(32, 14, 96, 40, 3), C(0xB97A3D));
    p.InkShaded(S::Rect(24, 62, 104, 76, 3), C(0xB97A3D));
}

// The puddle is centred at y 66 on a seat that spans 62 to 76, and the drop at y 84 hangs below
// the seat's front edge. Moving the seat in Chair means moving both.
void KeoDinhObjective(Painter& p) {
    Chair(p);
    p.Fill(S::Union(S::Ellipse({62, 66}, 26, 5), Motifs::Drop({80, 84}, 4)), C(0xFFF8E1).WithAlpha(0.95f));
    // Traces the puddle again without the drop, so the ellipse here must keep the numbers of the
    // one filled above.
    p.Fill(S::Outline(S::Ellipse({62, 66}, 26, 5), 1.f), C(0xFFB300));
    p.Text("GLUE", {64, 100}, 20, C(0xFFF59D), 2.5f);
}

// The two long peel flaps are the same upright ellipse turned about its own centre by -70 and 60
// degrees, so they splay out to both sides; the smaller upright piece then covers the point where
// they cross.
void VoChuoiObjective(Painter& p) {
    p.Fill(S::Ellipse({60, 100}, 60, 22), C(0xBCAAA4));
    p.Ink(S::Rotate(S::Ellipse({52, 96}, 13, 28), {52, 96}, -70), C(0xFDD835));
    p.Ink(S::Rotate(S::Ellipse({52, 96}, 13, 28), {52, 96}, 60), C(0xFDD835));
    p.Ink(S::Ellipse({52, 88}, 13, 16), C(0xFBC02D));
    // Each streak rises 14 and the next one starts 14 higher and 10 further right, so they form
    // one broken diagonal: (84, 70) to (92, 56), then (94, 56) to (102, 42), then (104, 42) to
    // (112, 28).
    for (int i = 0; i < 3; ++i) {
        const float x = 84.f + 10.f * static_cast<float>(i);
        p.Ink(S::Capsule({x, 70 - static_cast<float>(i) * 14}, {x + 8, 56 - static_cast<float>(i) * 14}, 2.5f), Painter::kWhite, 1.5f);
    }
    p.Text("!", {96, 24}, 36, C(0xFFEB3B), 3.f);
}

// The plate comes first so that the fruit rests on it, and the long yellow ellipse comes late so
// that it lies in front of the round fruit.
void DiaHoaQua(Painter& p) {
    p.Ink(S::Ellipse({64, 94}, 56, 14), Painter::kWhite);
    p.Ink(S::Circle({40, 74}, 16), C(0xE53935));
    p.Ink(S::Circle({86, 76}, 15), C(0xFB8C00));
    // Remainder and quotient by 3 turn the index into column and row: 0 to 2 fill x 58, 64 and 70
    // at y 54, while 3 and 4 land at x 58 and 64 at y 62.
    for (int i = 0; i < 5; ++i) p.Ink(S::Circle({58.f + 6.f * static_cast<float>(i % 3), 54.f + 8.f * static_cast<float>(i / 3)}, 6), C(0x8E24AA), 1.5f);
    p.Ink(S::Rotate(S::Ellipse({66, 86}, 26, 8), {66, 86}, -12), C(0xFDD835));
    p.Ink(S::Capsule({40, 58}, {42, 50}, 2), C(0x5D4037), 1.5f);
}

// Body and tapering neck meet at y 46 and are joined into one silhouette. The cap reaches down to
// y 24, two units past the neck's top at 22, so no gap shows between them.
void LoTuongOt(Painter& p) {
    p.InkShaded(S::Union(S::Rect(40, 46, 88, 116, 12), S::Polygon({{48, 46}, {58, 22}, {70, 22}, {80, 46}})), C(0xD32F2F));
    p.Ink(S::Rect(56, 10, 72, 24, 3), C(0x2E7D32));
    p.Ink(S::Rect(44, 70, 84, 98, 3), Painter::kWhite, 2.f);
    p.Ink(S::Rotate(S::Ellipse({64, 84}, 12, 5), {64, 84}, -25), C(0xE53935), 1.5f);
    p.Ink(S::Capsule({54, 78}, {50, 74}, 2), C(0x2E7D32), 1.f);
}

// The straw is painted first because its lower end at (70, 30) has to vanish behind the cup and
// the lid.
void CocNuocNgot(Painter& p) {
    p.Ink(S::Capsule({70, 30}, {86, 4}, 3.5f), C(0xFF5252), 2.f);
    p.InkShaded(S::Polygon({{34, 30}, {94, 30}, {86, 116}, {42, 116}}), C(0xE53935));
    p.Ink(S::Rect(30, 24, 98, 34, 3), Painter::kWhite, 2.f);
    p.Fill(S::Circle({64, 74}, 16), Painter::kWhite);
    p.Text("~", {64, 72}, 28, C(0xE53935), 0.f);
    // The remainder by 2 lifts the middle bubble by 6, giving heights 100, 94 and 100.
    for (int i = 0; i < 3; ++i) p.Fill(S::Circle({50.f + 12.f * static_cast<float>(i), 100.f - static_cast<float>(i % 2) * 6.f}, 2.5f), Painter::kWhite.WithAlpha(0.6f));
}

// Both socket sprites share this drawing; the flag only adds the play badge, which goes on last so
// that nothing covers it.
void Socket(Painter& p, bool video) {
    p.InkShaded(S::Rect(22, 22, 106, 106, 14), C(0xFAFAFA));
    p.Ink(S::Circle({64, 64}, 28), C(0xEEEEEE), 2.f);
    p.Fill(S::Rect(51, 52, 57, 70, 2), Painter::kInk);
    p.Fill(S::Rect(71, 52, 77, 70, 2), Painter::kInk);
    p.Fill(S::Circle({64, 80}, 3.5f), Painter::kInk);
    p.Ink(S::Polygon({{92, 6}, {80, 30}, {90, 30}, {84, 48}, {104, 22}, {94, 22}, {100, 6}}), C(0xFFD600), 2.f);
    if (video) Motifs::PlayBadge(p);
}

// Glass doors laid over the shared bookshelf motif: the pane has an alpha of 0.28 so the books
// stay visible, and the two knobs sit 6 units either side of the dividing line at x 64.
void TuSach(Painter& p) {
    Motifs::Bookshelf(p, C(0x5D4037));
    p.Fill(S::Rect(26, 18, 102, 112), C(0xB3E5FC).WithAlpha(0.28f));
    p.Fill(S::Capsule({64, 14}, {64, 116}, 1.5f), Painter::kInk);
    p.Ink(S::Circle({58, 66}, 2.5f), C(0xFFD54F), 1.f);
    p.Ink(S::Circle({70, 66}, 2.5f), C(0xFFD54F), 1.f);
}

// The stand starts at y 86 and is painted before the monitor, whose lower edge at 88 hides the top
// of it.
void MayTinh(Painter& p) {
    p.Ink(S::Rect(54, 86, 74, 100), C(0x78909C));
    p.Ink(S::Rect(36, 98, 92, 106, 3), C(0x607D8B));
    p.InkShaded(S::Rect(12, 14, 116, 88, 5), C(0x37474F));
    p.Fill(S::Rect(20, 22, 108, 80, 2), C(0x26C6DA));
    p.Text("PC", {64, 51}, 30, Painter::kWhite, 2.f);
    p.Ink(S::Rect(22, 110, 106, 120, 3), C(0xCFD8DC), 2.f);
}

// The handle's post runs down to y 58, past the upper edge of the body, so the handle looks
// attached instead of floating above it.
void BanLa(Painter& p) {
    p.Shadow({60, 110}, 48, 6);
    p.InkShaded(S::Polygon({{12, 100}, {30, 58}, {96, 54}, {116, 100}}), C(0x42A5F5));
    p.Ink(S::Rect(10, 96, 118, 106, 4), C(0xCFD8DC));
    p.Ink(S::Union(S::Capsule({42, 40}, {92, 40}, 7), S::Rect(84, 40, 92, 58)), C(0x1E88E5));
    p.Ink(S::Circle({56, 76}, 6), C(0xFF7043), 2.f);
    // Two slanted strokes 10 apart, each leaning 4 to the right as it rises from y 40 to 24.
    for (int i = 0; i < 2; ++i) p.Ink(S::Capsule({26.f + 10.f * static_cast<float>(i), 40}, {30.f + 10.f * static_cast<float>(i), 24}, 2.f), Painter::kWhite, 1.5f);
}

void DogHouse(Painter& p) {
    p.Shadow({64, 116}, 54, 5);
    p.InkShaded(S::Rect(22, 52, 106, 112, 2), C(0xD7A86E));
    p.Ink(S::Polygon({{12, 58}, {64, 14}, {116, 58}}), C(0xC62828));
    // The circle's radius of 16 equals half the doorway's width and its centre lies on the
    // rectangle's top edge, so the two make a clean arch. Changing one size means changing the
    // other.
    p.Fill(S::Union(S::Rect(48, 76, 80, 112), S::Circle({64, 76}, 16)), Painter::kInk);
    p.Ink(S::Rect(40, 60, 88, 70, 2), C(0xFFF8E1), 1.5f);
    p.Text("DOG", {64, 65}, 12, Painter::kInk, 0.f);
    p.Ink(S::Union(S::Capsule({88, 108}, {112, 108}, 4), S::Union(S::Circle({88, 104}, 5), S::Circle({112, 104}, 5))), Painter::kWhite, 2.f);
}

// Serves the bare board and the covered one. The spikes are drawn in both cases, and the cover
// goes over them afterwards.
void SpikeBoard(Painter& p, bool hidden) {
    p.InkShaded(S::Polygon({{10, 96}, {30, 74}, {118, 74}, {98, 96}}), C(0x8D6E63));
    // The second row shifts 10 left and 10 down, following the slant of the board: bases run from
    // x 34 to 98 at y 80, then from 24 to 88 at y 90. The nearer row must come second to overlap
    // the one behind.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 5; ++i) {
            const float x = 34.f + 16.f * static_cast<float>(i) - static_cast<float>(row) * 10.f;
            const float y = 80.f + 10.f * static_cast<float>(row);
            p.Ink(S::Polygon({{x - 4, y}, {x, y - 26}, {x + 4, y}}), C(0xCFD8DC), 1.5f);
        }
    }
    if (hidden) {
        // The cover sticks out 6 units beyond the board on the left and right, and its alpha of
        // 0.55 lets the spikes show through faintly.
        p.Fill(S::Polygon({{4, 104}, {24, 60}, {124, 60}, {104, 104}}), C(0xFFB74D).WithAlpha(0.55f));
        p.Text("?", {64, 32}, 36, C(0xFFEB3B), 3.f);
    }
}

// Every tack hangs from its entry in the list: the pin runs 22 units down from that point, and the
// head is painted over the pin's wide end.
void DinhNhon(Painter& p) {
    const Vec2 tacks[] = {{36, 60}, {80, 44}, {66, 92}, {100, 86}};
    for (const Vec2 t : tacks) {
        p.Ink(S::Polygon({{t.x - 4, t.y}, {t.x, t.y + 22}, {t.x + 4, t.y}}), C(0xB0BEC5), 1.5f);
        p.InkShaded(S::Ellipse(t, 14, 6), C(0xE53935));
    }
}

// The bar spans x 30 to 98 and the weights 16 to 40 and 88 to 112, so painting the weights second
// hides both bar ends.
void CucTa(Painter& p) {
    p.Ink(S::Rect(30, 58, 98, 70, 3), C(0x90A4AE));
    for (const float x : {28.f, 100.f}) p.InkShaded(S::Rect(x - 12, 32, x + 12, 96, 6), C(0x424242));
    p.Text("5kg", {64, 90}, 18, Painter::kWhite, 2.f);
}

// Weights are 10 wide and their centres within a pair 12 apart, which leaves a gap of 2 between
// neighbours. The outer ones stop at x 17 and 111, so the bar still shows at both ends.
void DayTa(Painter& p) {
    p.Ink(S::Rect(6, 58, 122, 68, 3), C(0xB0BEC5));
    for (const float x : {22.f, 34.f, 94.f, 106.f}) p.InkShaded(S::Rect(x - 5, 28, x + 5, 98, 3), C(0x212121));
    p.Ink(S::Rect(48, 56, 80, 70, 2), C(0xE53935), 1.5f);
}

// The tilted handle goes first so that the barrel covers its upper end; round housing and nozzle
// are joined into one outline.
void MaySayToc(Painter& p) {
    p.Ink(S::Box({74, 88}, {10, 24}, 6, 15), C(0xEC407A));
    p.InkShaded(S::Union(S::Circle({82, 46}, 26), S::Rect(18, 34, 82, 58, 4)), C(0xF06292));
    p.Ink(S::Circle({82, 46}, 12), C(0xF8BBD0), 2.f);
    for (int i = 0; i < 3; ++i) p.Ink(S::Capsule({6, 34.f + 12.f * static_cast<float>(i)}, {14, 34.f + 12.f * static_cast<float>(i)}, 2.5f), C(0x81D4FA), 1.5f);
}

// Barrel, nozzle and flame overlap in a chain: the nozzle ends at x 52 where the barrel begins at
// 50, and the flame reaches x 44 over a nozzle that starts at 40.
void SungPhunLua(Painter& p) {
    p.Ink(S::Union(S::Rect(50, 50, 108, 66, 4), S::Box({96, 80}, {6, 16}, 3, -15)), C(0x546E7A));
    p.InkShaded(S::Rect(64, 66, 84, 100, 6), C(0xE53935));
    p.Ink(S::Rect(40, 52, 52, 64, 2), C(0x37474F));
    Shape flame = S::Union(S::Ellipse({24, 58}, 20, 13), S::Circle({12, 50}, 9));
    p.Ink(flame, C(0xFF7043), 2.f);
    // The bright core is filled without an outline, and stays within the flame so that it reads as
    // its hot centre.
    p.Fill(S::Ellipse({28, 58}, 11, 7), C(0xFFEB3B));
}

// Three sticks of width 20 stand 22 apart, and the dark strap painted over them binds them
// together. The fuse's two segments share the point (72, 26) and are joined, so its bend shows no
// seam.
void ThuocNo(Painter& p) {
    for (int i = 0; i < 3; ++i) {
        const float x = 42.f + 22.f * static_cast<float>(i);
        p.InkShaded(S::Rect(x - 10, 46, x + 10, 114, 4), C(0xC62828));
    }
    p.Ink(S::Rect(28, 70, 100, 80), C(0x212121), 1.5f);
    p.Ink(S::Union(S::Capsule({64, 46}, {72, 26}, 2), S::Capsule({72, 26}, {86, 18}, 2)), C(0x5D4037), 1.f);
    p.Ink(S::Star({90, 16}, 12, 5, 6), C(0xFFEB3B), 2.f);
    p.Text("TNT", {64, 96}, 17, Painter::kWhite, 2.f);
}

void CayAnThit(Painter& p) {
    p.InkShaded(S::Polygon({{38, 104}, {90, 104}, {84, 124}, {44, 124}}), C(0x8D6E63));
    p.Ink(S::Capsule({64, 104}, {60, 64}, 4), C(0x388E3C), 2.f);
    p.Ink(S::Rotate(S::Ellipse({44, 90}, 16, 6), {44, 90}, -25), C(0x66BB6A), 2.f);
    const Shape head = S::Circle({64, 44}, 32);
    // The mouth is a wedge cut out of the head, with its point at (60, 46) and its open side to
    // the right.
    p.InkShaded(S::Subtract(head, S::Polygon({{128, 28}, {60, 46}, {128, 64}})), C(0x43A047));
    // The lining uses a smaller radius, 24 against 32, and a wider wedge from the same point. That
    // leaves a green rim round the outside and a green lip along both edges of the mouth.
    p.Fill(S::Subtract(S::Circle({64, 44}, 24), S::Polygon({{128, 24}, {60, 46}, {128, 68}})), C(0xC62828));
    for (int i = 0; i < 4; ++i) {
        const float x = 76.f + 6.f * static_cast<float>(i);
        p.Fill(S::Polygon({{x, 30.f + static_cast<float>(i) * 3.f}, {x + 3, 38}, {x + 6, 31.f + static_cast<float>(i) * 3.f}}), Painter::kWhite);
    }
    for (const Vec2 d : {Vec2{44, 28}, Vec2{40, 52}, Vec2{58, 18}}) p.Fill(S::Circle(d, 3.5f), C(0xFFEB3B));
}

void ThuocTangTrong(Painter& p) {
    p.InkShaded(S::Union(S::Circle({60, 82}, 34), S::Rect(50, 26, 70, 56)), C(0x7E57C2));
    p.Ink(S::Rect(46, 16, 74, 28, 3), C(0x8D6E63));
    // Cutting a circle with a rectangle that starts at y 80 gives the liquid a level surface. Its
    // radius of 30 against the flask's 34 leaves 4 units of glass round it.
    p.Fill(S::Intersect(S::Circle({60, 82}, 30), S::Rect(0, 80, 128, 128)), C(0xB388FF).WithAlpha(0.8f));
    p.Text("+", {60, 84}, 40, Painter::kWhite, 2.5f);
    p.Ink(S::Polygon({{100, 40}, {112, 56}, {104, 56}, {104, 74}, {96, 74}, {96, 56}, {88, 56}}), C(0x66BB6A), 2.f);
}

// Two separate pictures behind one flag: the lying rake on grass returns early, so nothing below
// that branch affects it.
void Rake(Painter& p, bool lying) {
    if (lying) {
        p.Fill(S::Ellipse({64, 96}, 62, 22), C(0x9CCC65));
        p.Ink(S::Capsule({20, 98}, {108, 78}, 4), C(0xA1662F));
        p.Ink(S::Box({108, 84}, {5, 22}, 2, -12), C(0x78909C), 2.f);
        p.Text("!", {40, 40}, 44, C(0xFFEB3B), 3.f);
        return;
    }
    p.Ink(S::Capsule({64, 122}, {64, 40}, 4), C(0xA1662F));
    Shape head = S::Rect(26, 22, 102, 32, 2);
    // Tines are 4 wide and stand 12 apart, the first at x 27 and the last at 99. They reach down
    // to y 26, into the bar that starts at 22, so the union is one solid head.
    for (int i = 0; i < 7; ++i) head = S::Union(head, S::Rect(27.f + 12.f * static_cast<float>(i), 6, 31.f + 12.f * static_cast<float>(i), 26, 1.5f));
    p.InkShaded(head, C(0x78909C));
    // Covers the joint where the handle's top at y 40 approaches the bar's lower edge at 32.
    p.Ink(S::Rect(56, 30, 72, 42, 3), C(0x546E7A), 2.f);
}

void TrumNho(Painter& p) {
    p.Ink(S::Capsule({64, 28}, {70, 8}, 3), C(0x6D4C41), 1.5f);
    p.Ink(S::Rotate(S::Ellipse({84, 22}, 14, 8), {84, 22}, -20), C(0x66BB6A), 2.f);
    const int rows[] = {4, 3, 3, 2, 1};
    for (int r = 0; r < 5; ++r) {
        for (int i = 0; i < rows[r]; ++i) {
            // Subtracting half of the row's last index centres each row on x 64. Four grapes land
            // at 37, 55, 73 and 91, three at 46, 64 and 82; the step of 18 is less than the
            // diameter of 20, so neighbours overlap.
            const float x = 64.f + (static_cast<float>(i) - static_cast<float>(rows[r] - 1) * 0.5f) * 18.f;
            p.InkShaded(S::Circle({x, 40.f + 16.f * static_cast<float>(r)}, 10), C(0x7B1FA2));
            p.Shine(S::Circle({x - 3, 36.f + 16.f * static_cast<float>(r)}, 3), 0.5f);
        }
    }
}

// Positions and colours are parallel lists read with one index, so a new marble needs an entry in
// both and a higher loop limit.
void VienBi(Painter& p) {
    const Vec2 marbles[] = {{40, 70}, {80, 56}, {70, 94}, {104, 90}, {30, 104}};
    const Color colors[] = {C(0x42A5F5), C(0xE53935), C(0x66BB6A), C(0xFFCA28), C(0xAB47BC)};
    for (int i = 0; i < 5; ++i) {
        p.InkShaded(S::Circle(marbles[i], 14), colors[i]);
        // Turning the stripe by 35 degrees per index, from 0 to 140, keeps the marbles from
        // looking alike.
        p.Fill(S::Rotate(S::Ellipse(marbles[i], 10, 3), marbles[i], 35.f * static_cast<float>(i)), Painter::kWhite.WithAlpha(0.6f));
        p.Shine(S::Circle({marbles[i].x - 5, marbles[i].y - 5}, 3.5f), 0.7f);
    }
}

void Flower(Painter& p, Color petal) {
    p.Ink(S::Capsule({60, 118}, {60, 64}, 3.5f), C(0x388E3C), 1.5f);
    p.Ink(S::Rotate(S::Ellipse({78, 96}, 14, 6), {78, 96}, -30), C(0x66BB6A), 2.f);
    // The pivot is the flower's centre at (60, 50), not the petal's own centre, so steps of 60
    // degrees carry one petal all the way round. The inner tips end 2 units from the pivot, under
    // the yellow disc painted next.
    for (int i = 0; i < 6; ++i) p.Ink(S::Rotate(S::Ellipse({60, 30}, 11, 18), {60, 50}, 60.f * static_cast<float>(i)), petal, 2.f);
    p.Ink(S::Circle({60, 50}, 10), C(0xFFEB3B), 2.f);
}

// Two circles of radius 30 with centres 32 apart merge into one body, leaving a dip at the top
// where the stem comes out.
void Apple(Painter& p) {
    p.Ink(S::Capsule({64, 40}, {70, 18}, 3), C(0x6D4C41), 1.5f);
    p.Ink(S::Rotate(S::Ellipse({82, 26}, 12, 6), {82, 26}, -25), C(0x66BB6A), 2.f);
    p.InkShaded(S::Union(S::Circle({48, 74}, 30), S::Circle({80, 74}, 30)), C(0xE53935));
    p.Shine(S::Ellipse({40, 62}, 7, 12), 0.45f);
}

void BeBoi(Painter& p) {
    p.Ink(S::Rect(8, 34, 120, 110, 8), C(0xECEFF1));
    p.Fill(S::Rect(16, 42, 112, 102, 4), C(0x29B6F6));
    // The middle ripple is shifted 8 to the right, so the three start at x 28, 36 and 28.
    for (int i = 0; i < 3; ++i) p.Fill(S::Capsule({28.f + 8.f * static_cast<float>(i % 2), 58.f + 16.f * static_cast<float>(i)}, {60.f + 8.f * static_cast<float>(i % 2), 58.f + 16.f * static_cast<float>(i)}, 2.f), Painter::kWhite.WithAlpha(0.6f));
    // The rails run from y 14 to 60, crossing the rim at 34 and ending in the water, which begins
    // at 42.
    p.Ink(S::Union(S::Rect(94, 14, 99, 60), S::Rect(106, 14, 111, 60)), C(0xB0BEC5), 1.5f);
    p.Ink(S::Ring({78, 78}, 13, 5), C(0xFF7043), 2.f);
}

void ToOngObjective(Painter& p) {
    p.Ink(S::Capsule({4, 14}, {124, 20}, 5), C(0x6D4C41));
    p.Ink(S::Capsule({64, 18}, {64, 30}, 2.5f), C(0x6D4C41), 1.5f);
    // Counts down so that each upper layer overlaps the one below. Layers are 18 apart and 24
    // high; half-widths from top to bottom are 28, 32, 36 and, by the special case for index 3,
    // 20, which tapers the bottom.
    for (int i = 3; i >= 0; --i) {
        const float y = 40.f + 18.f * static_cast<float>(i);
        const float w = i == 3 ? 20.f : 28.f + 4.f * static_cast<float>(i);
        p.InkShaded(S::Ellipse({64, y}, w, 12), C(0xFFB300));
    }
    p.Fill(S::Ellipse({64, 78}, 7, 5), Painter::kInk);
    for (const Vec2 b : {Vec2{104, 56}, Vec2{24, 84}}) {
        p.Ink(S::Ellipse(b, 8, 5), C(0xFFEB3B), 1.5f);
        p.Fill(S::Rect(b.x - 2, b.y - 5, b.x + 2, b.y + 5), Painter::kInk);
    }
}

// Poles come first and clothes over them, then head and hat. The stars at x 22 and 106 cover the
// ends of the crossbar like tufts of straw.
void BuNhin(Painter& p) {
    p.Ink(S::Capsule({64, 44}, {64, 122}, 4), C(0xA1662F));
    p.Ink(S::Capsule({20, 64}, {108, 64}, 4), C(0xA1662F));
    p.InkShaded(S::Polygon({{40, 56}, {88, 56}, {94, 100}, {34, 100}}), C(0x1E88E5));
    for (const float x : {22.f, 106.f}) p.Ink(S::Star({x, 66}, 9, 4, 5), C(0xFDD835), 1.5f);
    p.Ink(S::Circle({64, 38}, 16), C(0xFFE0B2));
    p.Ink(S::Union(S::Rect(36, 22, 92, 28, 2), S::Rect(50, 8, 78, 24, 3)), C(0x8D6E63));
    p.Fill(S::Circle({58, 38}, 2.5f), Painter::kInk);
    p.Fill(S::Circle({70, 38}, 2.5f), Painter::kInk);
    p.Fill(S::Capsule({58, 46}, {70, 46}, 1.5f), Painter::kInk);
}

void PhaoHoaObjective(Painter& p) {
    p.InkShaded(S::Rect(20, 64, 108, 116, 3), C(0x8D6E63));
    p.Fill(S::Capsule({20, 80}, {108, 80}, 1.5f), Painter::kInk.WithAlpha(0.6f));
    // The remainder by 2 sets the middle rocket 8 lower. The same offset appears in the tube and
    // in all three corners of its tip, and must stay equal or the tip comes off the tube.
    for (int i = 0; i < 3; ++i) {
        const float x = 40.f + 24.f * static_cast<float>(i);
        p.Ink(S::Rect(x - 6, 40.f + static_cast<float>(i % 2) * 8.f, x + 6, 66), i == 1 ? C(0x1E88E5) : C(0xE53935), 2.f);
        p.Ink(S::Polygon({{x - 8, 42.f + static_cast<float>(i % 2) * 8.f}, {x, 24.f + static_cast<float>(i % 2) * 8.f}, {x + 8, 42.f + static_cast<float>(i % 2) * 8.f}}), C(0xFFCA28), 2.f);
    }
    p.Text("BOOM", {64, 98}, 18, C(0xFFEB3B), 2.f);
}

void BanhRang(Painter& p) {
    const Vec2 c{64, 64};
    Shape gear = S::Circle(c, 38);
    // One tooth at the top is copied round the centre every 45 degrees. It reaches from y 10 to 30
    // while the disc's edge is at 26, so 4 units sink into the disc and 16 stick out.
    for (int i = 0; i < 8; ++i) gear = S::Union(gear, S::Rotate(S::Rect(56, 10, 72, 30, 3), c, 45.f * static_cast<float>(i)));
    // The hole is cut after the teeth are joined, so it goes through the finished gear.
    p.InkShaded(S::Subtract(gear, S::Circle(c, 14)), C(0x90A4AE));
    p.Ink(S::Ring(c, 24, 2), C(0x78909C), 0.f);
}

}  // namespace

void TrickArt::AddTo(SpriteList& list) {
    // Plain function pointers hold the drawings, and only lambdas without captures convert to
    // them. That is why flags and colours are written inside the lambda bodies.
    const std::pair<const char*, void (*)(Painter&)> targets[] = {
        {"BanhSinhNhat", BanhSinhNhat}, {"KeoDinhObjective", KeoDinhObjective},
        {"VoChuoiObjective", VoChuoiObjective}, {"DiaHoaQua", DiaHoaQua}, {"LoTuongOt", LoTuongOt},
        {"CocNuocNgot", CocNuocNgot}, {"ODien", [](Painter& p) { Socket(p, false); }}, {"TuSach", TuSach},
        {"MayTinh", MayTinh}, {"BanLa", BanLa}, {"DogHouse", DogHouse},
        {"BanChongObjective", [](Painter& p) { SpikeBoard(p, true); }}, {"DinhNhon", DinhNhon},
        {"BanChong", [](Painter& p) { SpikeBoard(p, false); }}, {"CucTa", CucTa}, {"DayTa", DayTa},
        {"MaySayToc", MaySayToc}, {"SungPhunLua", SungPhunLua}, {"ThuocNo", ThuocNo}, {"CayAnThit", CayAnThit},
        {"ThuocTangTrong", ThuocTangTrong}, {"BoCaoObjective", [](Painter& p) { Rake(p, true); }},
        {"BoCao", [](Painter& p) { Rake(p, false); }}, {"TrumNho", TrumNho}, {"VienBi", VienBi},
        {"ODien_Video", [](Painter& p) { Socket(p, true); }},
        {"Hoa_Video", [](Painter& p) { Flower(p, C(0xFF80AB)); Motifs::PlayBadge(p); }},
        {"QuaTao_Video", [](Painter& p) { Apple(p); Motifs::PlayBadge(p); }}, {"BeBoi", BeBoi},
        {"ToOng_Objective", ToOngObjective}, {"BuNhin", BuNhin}, {"PhaoHoa_Objective", PhaoHoaObjective},
        {"BanhRang", BanhRang},
    };
    // The table disappears on return, but the names are string literals and the drawings are
    // functions, so both outlive it.
    for (const auto& [name, draw] : targets) AddSprite(list, "Items", name, draw);
}

}  // namespace spritegen
