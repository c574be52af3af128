/*
 * Draws the item icons and registers them in the catalogue's list. Each icon is a free function
 * that paints back to front through a Painter, so a later mark covers an earlier one and the order
 * of the statements is part of the picture. Coordinates are fixed pixels on the default icon
 * canvas and do not scale with it. AddTo only stores the functions under their names; they run
 * when the catalogue renders the entry. The functions keep no state between calls, so they can be
 * changed one at a time.
 */
#include "tools/spritegen/ToolArt.h"

#include <cmath>

#include "tools/spritegen/Motifs.h"

namespace spritegen {
namespace {

using S = Sdf;
constexpr auto C = Rgb;

void Hand(Painter& p) { Motifs::Hand(p, {68, 70}, 1.45f, C(0xFFCC99)); }

void TuiXiHoi(Painter& p) {
    // The shadow spans y 97 to 111 and must go first: the body reaches y 100 and its outline 103,
    // which hides the shadow's upper part and makes the object seem to stand on it.
    p.Shadow({60, 104}, 42, 7);
    p.InkShaded(S::Ellipse({58, 76}, 44, 24), C(0xF06292));
    p.Ink(S::Box({104, 66}, {10, 7}, 3, -20), C(0xEC407A));
    p.Shine(S::Ellipse({46, 66}, 18, 6));
    p.Text("pfft", {70, 28}, 30, C(0xFFF59D), 2.5f);
}

void KeoDinh(Painter& p) {
    const Shape tube = S::Polygon({{20, 86}, {30, 64}, {84, 48}, {92, 76}});
    p.InkShaded(tube, C(0xECEFF1));
    p.Ink(S::Box({98, 58}, {10, 9}, 2, -16), C(0xFF7043));
    // The turn of -16 degrees follows the tube's top edge, which climbs 16 px over 54, about 16.5
    // degrees. Moving the tube's points means turning this label and the box at its end again.
    p.Ink(S::Box({60, 68}, {18, 10}, 2, -16), C(0x42A5F5), 2.f);
    p.Ink(Motifs::Drop({106, 96}, 9), C(0xFFF8E1));
    p.Text("GLUE", {60, 104}, 22, C(0x42A5F5), 2.5f);
}

void TrungThoi(Painter& p) {
    p.Shadow({64, 112}, 30, 6);
    p.InkShaded(S::Ellipse({64, 74}, 30, 38), C(0xC5D86D));
    p.Fill(S::Capsule({48, 66}, {58, 76}, 1.5f), Painter::kInk);
    // Both strokes use (58, 76), and their round ends close the corner there without a gap.
    p.Fill(S::Capsule({58, 76}, {66, 64}, 1.5f), Painter::kInk);
    p.Fill(S::Circle({76, 88}, 6), C(0x7CB342));
    for (int i = 0; i < 3; ++i) {
        const float x = 40.f + 24.f * static_cast<float>(i);
        p.Ink(S::Capsule({x, 30}, {x + 5, 20}, 2.5f), C(0x8BC34A), 1.5f);
        // The two halves of each bend are inked separately, so the outline of this one also
        // crosses the end of the first at (x + 5, 20). Strokes joined by Union before inking would
        // share a single outline instead.
        p.Ink(S::Capsule({x + 5, 20}, {x, 10}, 2.5f), C(0x8BC34A), 1.5f);
    }
}

void Cua(Painter& p) {
    std::vector<Vec2> blade{{30, 48}, {112, 66}, {112, 84}};
    // The points must run round the edge in order. The top edge went left to right, so the teeth
    // go right to left; counting up would make the edges cross. Each step adds a root at y 84 and
    // a tip at y 92: i = 9 gives x = 104.2, so (108.2, 84) and (104.2, 92), and the next root is
    // at 100.4.
    for (int i = 9; i >= 0; --i) {
        const float x = 34.f + 7.8f * static_cast<float>(i);
        blade.push_back({x + 4, 84 + (x - 34) * 0.0f});
        blade.push_back({x, 92});
    }
    blade.push_back({30, 84});
    p.InkShaded(S::Polygon(blade), C(0xCFD8DC));
    // Covers x 8 to 36, hiding the blade's left edge at x 30, so it has to follow the blade.
    p.Ink(S::Box({22, 68}, {14, 22}, 7), C(0xA1662F));
    p.Fill(S::Ellipse({22, 68}, 5, 10), Painter::kInk.WithAlpha(0.6f));
    p.Shine(S::Capsule({44, 60}, {104, 72}, 2.5f));
}

void GiayVeSinh(Painter& p) {
    // The ellipses below are centred on x 55 with radius 25, which gives the same sides, 30 and
    // 80, as this rectangle; change the widths together or the roll's sides break.
    p.Ink(S::Rect(30, 40, 80, 96), Painter::kWhite);
    p.Ink(S::Polygon({{80, 86}, {110, 86}, {116, 112}, {80, 112}}), C(0xF5F5F5), 2.5f);
    p.Ink(S::Ellipse({55, 96}, 25, 9), C(0xEEEEEE));
    p.Ink(S::Ellipse({55, 40}, 25, 9), C(0xFAFAFA));
    p.Ink(S::Ellipse({55, 40}, 8, 3), C(0xB0855A), 2.f);
    for (int i = 0; i < 3; ++i) p.Fill(S::Circle({88.f + 9.f * static_cast<float>(i), 99}, 1.6f), C(0x90A4AE));
}

void XaBong(Painter& p) {
    p.Shadow({58, 106}, 40, 7);
    p.InkShaded(S::Box({58, 82}, {40, 20}, 12), C(0xF48FB1));
    p.Shine(S::Box({50, 74}, {24, 5}, 4));
    const Vec2 bubbles[] = {{92, 40}, {70, 30}, {104, 18}, {50, 46}};
    const float sizes[] = {12, 8, 7, 6};
    // The count must match both arrays, which are read in step.
    for (int i = 0; i < 4; ++i) {
        // Fill and an inked Ring are used instead of Ink on the disc, because Ink lays solid dark
        // ink under the whole shape and it would show through a fill of alpha 0.6.
        p.Fill(S::Circle(bubbles[i], sizes[i]), C(0xB3E5FC).WithAlpha(0.6f));
        p.Ink(S::Ring(bubbles[i], sizes[i], 1.2f), C(0x4FC3F7), 1.f);
    }
}

void PhaoHoa(Painter& p) {
    p.InkShaded(S::Rect(46, 44, 78, 100, 3), C(0xE53935));
    p.Ink(S::Polygon({{42, 46}, {62, 14}, {82, 46}}), C(0xFFCA28));
    // The band is exactly as wide as the tube, and Fill adds no outline, so the tube's own dark
    // edge stays visible on both sides.
    p.Fill(S::Rect(46, 62, 78, 72), C(0xFFCA28));
    p.Ink(S::Capsule({62, 100}, {62, 116}, 2.5f), C(0x8D6E63), 1.5f);
    p.Ink(S::Star({90, 98}, 16, 7, 5), C(0xFFEB3B), 2.f);
}

void But(Painter& p) {
    const Shape body = S::Box({60, 60}, {42, 10}, 6, -40);
    p.InkShaded(body, C(0x1E88E5));
    // The cap sits on the body's axis: its offset (26, -22) is about 34 px along the -40 degree
    // direction. With its half length of 10 it reaches 44, just past the body's end at 42.
    p.Ink(S::Box({86, 38}, {10, 10}, 3, -40), C(0x0D47A1));
    p.Ink(S::Polygon({{20, 86}, {35, 95}, {12, 108}}), C(0x263238));
    p.Shine(S::Capsule({44, 62}, {76, 35}, 2.5f));
}

void BayChuot(Painter& p) {
    p.Shadow({64, 104}, 50, 7);
    p.InkShaded(S::Polygon({{14, 90}, {34, 66}, {114, 66}, {100, 90}}), C(0xC68642));
    // Outline turns the rectangle into a hollow frame 4 px wide. Ink then grows that band both
    // ways, so the dark edge appears inside the frame as well as outside, 7 px in all, and the
    // middle stays open.
    p.Ink(S::Outline(S::Rect(42, 60, 90, 78, 3), 2.f), C(0xB0BEC5), 1.5f);
    p.Ink(S::Capsule({42, 70}, {60, 30}, 3), C(0xB0BEC5), 2.f);
    p.Ink(S::Polygon({{78, 68}, {102, 50}, {104, 68}}), C(0xFFD54F));
    p.Fill(S::Circle({96, 62}, 2.5f), C(0xF9A825));
}

void ThuocMocToc(Painter& p) {
    Motifs::Bottle(p, {56, 70}, C(0x66BB6A), C(0x33691E), "H+");
    for (int i = 0; i < 3; ++i) {
        // x is 90, 98 and 106; both strokes of a strand meet at (x - 4, 40), where it bends.
        const float x = 90.f + 8.f * static_cast<float>(i);
        p.Ink(S::Capsule({x, 60}, {x - 4, 40}, 2), C(0x6D4C41), 1.f);
        p.Ink(S::Capsule({x - 4, 40}, {x + 2, 24}, 2), C(0x6D4C41), 1.f);
    }
}

void BotCaoRau(Painter& p) {
    p.InkShaded(S::Rect(38, 50, 82, 114, 8), C(0x29B6F6));
    // Same left and right sides as the can; with outline 0 the can's own edge is not painted over
    // by a second one.
    p.Ink(S::Rect(38, 76, 82, 90), Painter::kWhite, 0.f);
    p.Ink(S::Rect(52, 36, 68, 50, 2), C(0xECEFF1));
    p.Ink(S::Rect(58, 28, 80, 36, 2), C(0xECEFF1));
    // The circles are joined before inking so that one outline runs round the whole cluster. Inked
    // one by one, each would draw a dark arc across its neighbours.
    Shape foam = S::Circle({90, 26}, 12);
    foam = S::Union(foam, S::Circle({104, 34}, 10));
    foam = S::Union(foam, S::Circle({98, 16}, 9));
    p.Ink(foam, Painter::kWhite, 2.5f);
}

void BongBowling(Painter& p) {
    p.Shadow({64, 114}, 38, 6);
    p.InkShaded(S::Circle({64, 62}, 48), C(0x3949AB));
    p.Fill(S::Circle({56, 40}, 7), Painter::kInk);
    p.Fill(S::Circle({76, 42}, 7), Painter::kInk);
    p.Fill(S::Circle({66, 60}, 8), Painter::kInk);
    p.Shine(S::Ellipse({40, 34}, 10, 16), 0.35f);
}

void XiDanhGiay(Painter& p) {
    p.Shadow({64, 104}, 48, 8);
    p.InkShaded(S::Rect(18, 62, 110, 92, 4), C(0x212121));
    // Outline 0 keeps a dark arc from crossing the side where this ellipse meets the rectangle.
    // Both ellipses span x 18 to 110 like the rectangle, so the sides line up.
    p.Ink(S::Ellipse({64, 92}, 46, 12), C(0x212121), 0.f);
    p.Ink(S::Ellipse({64, 62}, 46, 14), C(0x5D4037));
    p.Ink(S::Ellipse({64, 62}, 28, 8), C(0x3E2723), 0.f);
    p.Ink(S::Rect(44, 72, 84, 86, 3), C(0xFFC107), 2.f);
    p.Text("P", {64, 80}, 16, Painter::kInk, 0.f);
}

void VoChuoi(Painter& p) {
    p.Shadow({64, 106}, 46, 7);
    const Vec2 base{64, 82};
    p.Ink(S::Rotate(S::Ellipse({64, 88}, 12, 30), base, -70), C(0xFDD835));
    p.Ink(S::Rotate(S::Ellipse({64, 88}, 12, 30), base, 70), C(0xFDD835));
    // Turning by 180 degrees about the base moves the centre from 10 px below it to 10 px above,
    // from y 92 to y 72. The two ellipses before it are turned by -70 and 70 and mirror each other
    // about x 64.
    p.Ink(S::Rotate(S::Ellipse({64, 92}, 11, 24), base, 180), C(0xFFEE58));
    p.Ink(S::Ellipse({64, 70}, 13, 24), C(0xFBC02D));
    p.Ink(S::Rect(59, 32, 69, 48, 3), C(0x6D4C41));
}

void Loxo(Painter& p) {
    for (int i = 0; i < 6; ++i) {
        const float y = 30.f + 12.f * static_cast<float>(i);
        // The ellipse's distance is scaled by its smaller radius, 8, so a half width of 2.5 is 2.5
        // px at the front and back but 2.5 / 8 * 30, about 9.4 px, at the sides. Rings go from top
        // to bottom, each painted over the one above.
        p.Ink(S::Outline(S::Ellipse({64, y}, 30, 8), 2.5f), C(0xB0BEC5), 2.f);
    }
    p.Ink(S::Rect(30, 100, 98, 110, 3), C(0x78909C));
}

void DongHoBaoThuc(Painter& p) {
    // The legs and the two slices come before the round body so that it covers their inner ends.
    p.Ink(S::Capsule({40, 104}, {32, 116}, 4), C(0x455A64));
    p.Ink(S::Capsule({88, 104}, {96, 116}, 4), C(0x455A64));
    p.Ink(S::Pie({34, 34}, 16, -60, 120), C(0xFFCA28));
    // The mirror of the slice before it: x 34 becomes 94 about the middle at 64, and a range from
    // a to b becomes -b to -a, so -60 to 120 turns into -120 to 60.
    p.Ink(S::Pie({94, 34}, 16, -120, 60), C(0xFFCA28));
    p.InkShaded(S::Circle({64, 70}, 40), C(0xE53935));
    p.Ink(S::Circle({64, 70}, 31), Painter::kWhite, 0.f);
    p.Fill(S::Capsule({64, 70}, {64, 48}, 3), Painter::kInk);
    p.Fill(S::Capsule({64, 70}, {80, 78}, 3), Painter::kInk);
    p.Text("Z", {104, 92}, 24, C(0x90CAF9), 2.f);
}

void DienThoaiBan(Painter& p) {
    p.Shadow({64, 110}, 46, 6);
    p.InkShaded(S::Polygon({{26, 104}, {38, 64}, {90, 64}, {102, 104}}), C(0xD32F2F));
    p.Ink(S::Circle({64, 86}, 12), C(0xFFEBEE), 2.f);
    p.Fill(S::Circle({64, 86}, 4), C(0xD32F2F));
    // One Union under one Ink, so no dark line shows where the bar meets its two ends.
    p.Ink(S::Union(S::Capsule({28, 48}, {100, 48}, 9), S::Union(S::Box({30, 58}, {10, 8}, 4), S::Box({98, 58}, {10, 8}, 4))),
          C(0xB71C1C));
}

void DienThoaiDiDong(Painter& p) {
    p.InkShaded(S::Box({64, 64}, {28, 50}, 8), C(0x37474F));
    // Leaves 6 px of the body at the sides, 8 above and 16 below; the dot at y 106 is the middle
    // of that lower strip, from 98 to 114.
    p.Fill(S::Box({64, 60}, {22, 38}, 3), C(0x4FC3F7));
    p.Fill(S::Circle({64, 106}, 3.5f), C(0xCFD8DC));
    p.Shine(S::Polygon({{44, 24}, {64, 24}, {44, 60}}), 0.3f);
    p.Fill(S::Box({56, 50}, {8, 6}, 2), C(0x81C784));
    p.Fill(S::Box({72, 66}, {8, 6}, 2), Painter::kWhite);
}

void BiaChai(Painter& p) { Motifs::Bottle(p, {64, 70}, C(0x8D5A2B), C(0xFFC107), "BEER"); }

void HomThu(Painter& p) {
    // Starts at y 80, behind the body that ends at y 86, so the body must be painted after it.
    p.Ink(S::Rect(58, 80, 70, 118), C(0x6D4C41));
    // The ellipse is centred on the rectangle's top edge and has the same width, x 24 to 96, which
    // turns the flat top into an arch without a step.
    p.InkShaded(S::Union(S::Rect(24, 52, 96, 86, 2), S::Ellipse({60, 52}, 36, 18)), C(0x1E88E5));
    p.Fill(S::Rect(36, 60, 72, 66, 2), Painter::kInk);
    p.Ink(S::Rect(96, 34, 102, 64), C(0x546E7A), 2.f);
    p.Ink(S::Rect(102, 34, 118, 46), C(0xE53935), 2.f);
    p.Ink(S::Box({48, 34}, {12, 8}, 1, -10), Painter::kWhite, 2.f);
}

void LoMuc(Painter& p) {
    p.Shadow({64, 108}, 38, 6);
    p.InkShaded(S::Box({64, 82}, {34, 22}, 8), C(0x283593));
    p.Ink(S::Rect(50, 42, 78, 60, 2), C(0x1A237E));
    p.Ink(S::Rect(46, 34, 82, 44, 3), C(0x212121));
    // The middle of this rectangle is (64, 83), the point the letters are centred on; move the two
    // together.
    p.Ink(S::Rect(42, 74, 86, 92, 1), Painter::kWhite, 2.f);
    p.Text("INK", {64, 83}, 17, C(0x283593), 0.f);
    p.Ink(Motifs::Drop({100, 110}, 8), C(0x3949AB), 2.f);
}

void ThuocXo(Painter& p) {
    const Vec2 c{58, 66};
    // Rounding equal to the half height of 16 makes the ends full half circles.
    const Shape pill = S::Box(c, {38, 16}, 16, -35);
    p.Ink(pill, Painter::kWhite);
    // The rectangle covers everything left of the pill's centre at x 58. Turned about that centre
    // by the pill's own -35 degrees, its right side cuts straight across the middle, and Intersect
    // keeps the colour within the pill. It reaches 58 px left and at least 62 up and down, more
    // than the pill's 38.
    p.Fill(S::Intersect(pill, S::Rotate(S::Rect(0, 0, 58, 128), c, -35)), C(0x43A047));
    p.Shine(S::Box({46, 62}, {14, 3}, 3, -35));
    p.Ink(S::Circle({100, 98}, 14), C(0xFFEB3B));
    p.Fill(S::Capsule({90, 98}, {110, 98}, 1.5f), Painter::kInk);
    p.Text("!", {100, 28}, 34, C(0x8D6E63), 2.5f);
}

void VanTruot(Painter& p) {
    p.Ink(S::Circle({34, 90}, 10), C(0x455A64));
    p.Ink(S::Circle({94, 90}, 10), C(0x455A64));
    // Painted over the wheels to hide their tops, while the hubs come later and stay below it. The
    // stripe repeats the centre and the -4 degrees to remain parallel.
    p.InkShaded(S::Box({64, 72}, {56, 10}, 10, -4), C(0xFF7043));
    p.Fill(S::Box({64, 72}, {30, 3}, 2, -4), C(0xFFEB3B));
    p.Fill(S::Circle({34, 90}, 3), C(0xCFD8DC));
    p.Fill(S::Circle({94, 90}, 3), C(0xCFD8DC));
}

void PhoMat(Painter& p) {
    p.Shadow({64, 106}, 48, 7);
    const Shape wedge = S::Polygon({{14, 96}, {14, 68}, {110, 42}, {114, 96}});
    p.InkShaded(wedge, C(0xFFCA28));
    // Shares the points (14, 68) and (110, 42) with the wedge, so the lighter strip follows its
    // sloping top; change both polygons together.
    p.Fill(S::Polygon({{14, 68}, {110, 42}, {114, 54}, {18, 76}}), C(0xFFE082));
    p.Fill(S::Circle({42, 84}, 7), C(0xF9A825));
    p.Fill(S::Circle({74, 78}, 5), C(0xF9A825));
    p.Fill(S::Circle({96, 88}, 6), C(0xF9A825));
}

void BongDa(Painter& p) {
    p.Shadow({64, 114}, 38, 6);
    p.InkShaded(S::Circle({64, 62}, 48), Painter::kWhite);
    // An inner radius of 13 is close to 16 * cos(36 degrees), about 12.9, so the dents flatten out
    // and the star reads as a pentagon.
    p.Fill(S::Star({64, 62}, 16, 13, 5), Painter::kInk);
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 72.f * 3.14159265f / 180.f;
        const Vec2 c{64 + 44 * std::sin(a), 62 - 44 * std::cos(a)};
        // The patches are centred 44 px out with radius 12 and would reach 56, so they are clipped
        // to the ball's radius of 48.
        p.Fill(S::Intersect(S::Circle(c, 12), S::Circle({64, 62}, 48)), Painter::kInk);
        // Runs from 18 to 33 px out, bridging the star's tip at 16 and the patch's inner side at
        // 32. Both use the same 72 degree steps from the top, which is why they line up.
        p.Fill(S::Capsule({64 + 18 * std::sin(a), 62 - 18 * std::cos(a)}, {64 + 33 * std::sin(a), 62 - 33 * std::cos(a)},
                          1.5f),
               Painter::kInk);
    }
}

void CoLe(Painter& p) {
    const Vec2 head{36, 38};
    Shape wrench = S::Union(S::Capsule({44, 46}, {104, 106}, 9), S::Circle(head, 22));
    // The notch is cut from the shape before painting, so the outline follows it. The box lies 14
    // px from the head's centre, opposite the handle; its 8 px half depth reaches the head's edge
    // at 22, opening the jaw, and metal remains on either side of its 32 px width.
    wrench = S::Subtract(wrench, S::Box({26, 28}, {8, 16}, 0, 45));
    p.InkShaded(wrench, C(0x90A4AE));
    p.Shine(S::Capsule({56, 54}, {96, 94}, 2.5f));
    p.Fill(S::Circle({98, 100}, 4), Painter::kInk);
}

void ToVit(Painter& p) {
    // The shaft, its tip and the grip all lie on the line x + y = 124, hence the shared turn of
    // -45 degrees. The grip is painted later and covers the shaft's lower end.
    p.Ink(S::Capsule({62, 62}, {106, 18}, 4), C(0xB0BEC5));
    p.Ink(S::Box({108, 16}, {5, 2}, 1, -45), C(0x78909C), 2.f);
    p.InkShaded(S::Box({42, 82}, {30, 14}, 12, -45), C(0xE53935));
    p.Fill(S::Box({42, 82}, {22, 2.5f}, 2, -45), C(0xB71C1C));
}

void AmNuocSoi(Painter& p) {
    p.Ink(S::Capsule({22, 58}, {40, 76}, 6), C(0xB0BEC5));
    // Outlining a Pie traces its two straight sides as well as the arc. They meet at (64, 56),
    // which the lid covers afterwards.
    p.Ink(S::Outline(S::Pie({64, 56}, 30, -70, 70), 4.f), C(0x37474F), 2.f);
    p.InkShaded(S::Union(S::Ellipse({64, 86}, 38, 28), S::Rect(36, 62, 92, 86, 8)), C(0xECEFF1));
    p.Ink(S::Rect(52, 54, 76, 62, 3), C(0x37474F));
    p.Fill(S::Rect(30, 100, 98, 108, 2), C(0xE53935));
    for (int i = 0; i < 3; ++i) {
        const float x = 20.f + 10.f * static_cast<float>(i);
        p.Ink(S::Capsule({x, 44}, {x + 4, 32}, 2.5f), Painter::kWhite, 1.5f);
        p.Ink(S::Capsule({x + 4, 32}, {x, 20}, 2.5f), Painter::kWhite, 1.5f);
    }
}

void ConGian(Painter& p) {
    // Legs and feelers start inside the body and head, so they are painted first and only their
    // outer parts remain visible.
    for (int i = 0; i < 3; ++i) {
        const float y = 56.f + 16.f * static_cast<float>(i);
        p.Ink(S::Capsule({64, y}, {30, y + 10}, 2.5f), C(0x4E342E), 1.5f);
        p.Ink(S::Capsule({64, y}, {98, y + 10}, 2.5f), C(0x4E342E), 1.5f);
    }
    p.Ink(S::Capsule({58, 30}, {36, 8}, 1.8f), C(0x4E342E), 1.5f);
    p.Ink(S::Capsule({70, 30}, {92, 8}, 1.8f), C(0x4E342E), 1.5f);
    p.InkShaded(S::Ellipse({64, 74}, 22, 36), C(0x8D4E2A));
    p.Ink(S::Circle({64, 36}, 11), C(0x5D4037));
    p.Fill(S::Capsule({64, 46}, {64, 106}, 1.2f), Painter::kInk.WithAlpha(0.6f));
    p.Shine(S::Ellipse({56, 64}, 5, 14), 0.3f);
}

void ToolVideoReward(Painter& p) {
    p.InkShaded(S::Rect(22, 56, 106, 112, 4), C(0xAB47BC));
    p.Ink(S::Rect(16, 42, 112, 60, 3), C(0xBA68C8));
    // Runs from the lid's top to the box's bottom without an outline, and after both, so the lid's
    // dark edge does not cut across it.
    p.Fill(S::Rect(56, 42, 72, 112), C(0xFFD54F));
    p.Ink(S::Ellipse({50, 34}, 14, 9), C(0xFFD54F), 2.5f);
    p.Ink(S::Ellipse({78, 34}, 14, 9), C(0xFFD54F), 2.5f);
    Motifs::PlayBadge(p);
}

void CaPiranha(Painter& p) {
    p.Ink(S::Polygon({{96, 64}, {120, 40}, {120, 90}}), C(0x546E7A));
    p.InkShaded(S::Ellipse({60, 64}, 44, 34), C(0x78909C));
    // The same ellipse as the body, cut off above y 70, colours only the lower part; its numbers
    // must follow the body's.
    p.Fill(S::Intersect(S::Ellipse({60, 64}, 44, 34), S::Rect(0, 70, 128, 128)), C(0xE53935));
    std::vector<Vec2> teeth{{20, 66}};
    // Each step adds a tip at y 74 and a root at y 66, from (22, 74) to (58, 66). The closing edge
    // runs back along y 66 through the roots, leaving five separate triangles.
    for (int i = 0; i < 5; ++i) {
        teeth.push_back({22.f + 8.f * static_cast<float>(i), 74});
        teeth.push_back({26.f + 8.f * static_cast<float>(i), 66});
    }
    p.Ink(S::Polygon(teeth), Painter::kWhite, 1.5f);
    p.Ink(S::Circle({42, 50}, 7), C(0xFFEB3B), 2.f);
    p.Fill(S::Circle({42, 50}, 3), Painter::kInk);
}

void ToOngTool(Painter& p) {
    p.Ink(S::Capsule({64, 6}, {64, 22}, 2.5f), C(0x6D4C41), 1.5f);
    // Counts down so that each upper ring overlaps the one beneath it.
    for (int i = 4; i >= 0; --i) {
        const float y = 32.f + 16.f * static_cast<float>(i);
        // The half widths from top to bottom are 24, 30, 36, 42 and 36: i = 3 gives 4 - 3 + 2 = 3,
        // the widest, and i = 4 gives 2.
        const float w = 24.f + 6.f * static_cast<float>(i < 3 ? i : 4 - i + 2);
        p.InkShaded(S::Ellipse({64, y}, w, 11), C(0xF9A825));
    }
    p.Fill(S::Ellipse({64, 84}, 8, 6), Painter::kInk);
    p.Ink(S::Ellipse({104, 40}, 9, 6), C(0xFFEB3B), 2.f);
    p.Fill(S::Rect(102, 34, 106, 46), Painter::kInk);
    p.Fill(S::Ellipse({104, 31}, 6, 4), Painter::kWhite.WithAlpha(0.8f));
}

void PhaoHoaTool(Painter& p) {
    const Color tubes[] = {C(0x1E88E5), C(0x43A047), C(0xE53935)};
    for (int i = 0; i < 3; ++i) {
        const float x = 38.f + 26.f * static_cast<float>(i);
        // The tubes are 20 px wide and 26 apart, so the 6 px gap is just filled by two outlines of
        // 3 px.
        p.InkShaded(S::Rect(x - 10, 66, x + 10, 114, 3), tubes[i]);
        p.Fill(S::Rect(x - 10, 80, x + 10, 86), Painter::kWhite);
    }
    p.Ink(S::Star({38, 34}, 16, 6, 6), C(0xFFEB3B), 2.f);
    p.Ink(S::Star({90, 26}, 14, 5, 6, 15), C(0xFF80AB), 2.f);
    p.Ink(S::Star({66, 50}, 9, 4, 5), C(0x80DEEA), 2.f);
}

}  // namespace

void ToolArt::AddTo(SpriteList& list) {
    // The text is the name in the index and the file name, as in Items/ToOng_Tool.png, and may
    // differ from the function's name. It must be unique across the whole catalogue or WriteAll
    // fails, and the order here is the order in the index.
    const std::pair<const char*, void (*)(Painter&)> tools[] = {
        {"Hand", Hand}, {"TuiXiHoi", TuiXiHoi}, {"KeoDinh", KeoDinh}, {"TrungThoi", TrungThoi}, {"Cua", Cua},
        {"GiayVeSinh", GiayVeSinh}, {"XaBong", XaBong}, {"PhaoHoa", PhaoHoa}, {"But", But}, {"BayChuot", BayChuot},
        {"ThuocMocToc", ThuocMocToc}, {"BotCaoRau", BotCaoRau}, {"BongBowling", BongBowling},
        {"XiDanhGiay", XiDanhGiay}, {"VoChuoi", VoChuoi}, {"Loxo", Loxo}, {"DongHoBaoThuc", DongHoBaoThuc},
        {"DienThoaiBan", DienThoaiBan}, {"DienThoaiDiDong", DienThoaiDiDong}, {"BiaChai", BiaChai},
        {"HomThu", HomThu}, {"LoMuc", LoMuc}, {"ThuocXo", ThuocXo}, {"VanTruot", VanTruot}, {"PhoMat", PhoMat},
        {"BongDa", BongDa}, {"CoLe", CoLe}, {"ToVit", ToVit}, {"AmNuocSoi", AmNuocSoi}, {"ConGian", ConGian},
        {"Tool_VideoReward", ToolVideoReward}, {"CaPiranha", CaPiranha}, {"ToOng_Tool", ToOngTool},
        {"PhaoHoa_Tool", PhaoHoaTool},
    };
    for (const auto& [name, draw] : tools) AddSprite(list, "Items", name, draw);
}

}  // namespace spritegen
