/*
 * Draws the pieces of furniture, one function for a piece, on the same 128-unit square with y
 * growing downwards. A piece is built from back to front: legs, stands and anything half hidden
 * come first, then the body, then the details on its face. Bed, bookshelf and bin are Motifs
 * drawings that are shared with the cover sprites and only get another colour here. AddTo holds
 * the table that links sprite names to functions.
 */
#include "tools/spritegen/FurnitureArt.h"

#include "tools/spritegen/Motifs.h"

namespace spritegen {
namespace {

using S = Sdf;
constexpr auto C = Rgb;
// Table, chair and bookshelf take their colour from this one, with lighter and darker shades
// derived from it, so a change reaches all three.
const Color kWood = Rgb(0xA1662F);

void BanAn(Painter& p) {
    p.Shadow({64, 114}, 50, 6);
    p.Ink(S::Rect(22, 60, 32, 112, 2), kWood.Darker(0.2f));
    p.Ink(S::Rect(96, 60, 106, 112, 2), kWood.Darker(0.2f));
    // The top is 76 wide at the back and 112 at the front, which makes it look seen from above. It
    // covers the heads of the legs, and the dark strip after it forms the front edge.
    p.InkShaded(S::Polygon({{8, 64}, {26, 42}, {102, 42}, {120, 64}}), kWood);
    p.Fill(S::Rect(8, 64, 120, 70), kWood.Darker(0.3f));
    p.Ink(S::Ellipse({64, 50}, 16, 5), Painter::kWhite, 2.f);
}

void GheTua(Painter& p) {
    p.Shadow({64, 116}, 40, 5);
    p.Ink(S::Rect(30, 16, 40, 114, 2), kWood);
    p.Ink(S::Rect(88, 16, 98, 114, 2), kWood);
    p.Ink(S::Rect(30, 16, 98, 30, 3), kWood.Lighter(0.1f));
    p.Ink(S::Rect(30, 40, 98, 48, 2), kWood.Lighter(0.1f));
    p.InkShaded(S::Rect(22, 66, 106, 80, 3), C(0xC0392B));
    // Repaints the lower part of the posts in a darker shade from y = 80, where the seat ends, so
    // that they read as front legs.
    p.Ink(S::Rect(30, 80, 40, 114, 2), kWood.Darker(0.15f));
    p.Ink(S::Rect(88, 80, 98, 114, 2), kWood.Darker(0.15f));
}

void BonRuaMat(Painter& p) {
    p.Ink(S::Rect(52, 70, 76, 116, 3), C(0xECEFF1));
    // Rim and bowl are one shape. It hides the top of the pedestal, which begins at y = 70 while
    // the bowl reaches down to 80.
    p.InkShaded(S::Union(S::Rect(16, 48, 112, 62, 4), S::Ellipse({64, 62}, 46, 18)), C(0xF5F5F5));
    p.Fill(S::Ellipse({64, 54}, 34, 6), C(0x81D4FA));
    p.Ink(S::Union(S::Rect(60, 22, 68, 48, 2), S::Rect(60, 22, 84, 30, 3)), C(0xB0BEC5));
    // Hangs under the end of the spout; move it along with the tap.
    p.Ink(Motifs::Drop({82, 42}, 4), C(0x4FC3F7), 1.5f);
}

void BonTam(Painter& p) {
    p.Ink(S::Rect(26, 92, 36, 112, 3), C(0xB0BEC5));
    p.Ink(S::Rect(92, 92, 102, 112, 3), C(0xB0BEC5));
    p.InkShaded(S::Union(S::Rect(10, 52, 118, 66, 6), S::Ellipse({64, 70}, 54, 30)), Painter::kWhite);
    p.Fill(S::Ellipse({64, 56}, 48, 6), C(0x81D4FA));
    // The bubbles come after the water so that they float on it. They stand at x = 34, 52, 70 and
    // 88, with y going 48, 42, 48, 42.
    for (int i = 0; i < 4; ++i) p.Ink(S::Circle({34.f + 18.f * static_cast<float>(i), 48.f - static_cast<float>(i % 2) * 6.f}, 7), Painter::kWhite, 1.5f);
    p.Ink(S::Union(S::Rect(102, 20, 108, 52), S::Rect(92, 20, 108, 26, 2)), C(0xB0BEC5));
}

void Giuong(Painter& p) { Motifs::Bed(p, C(0xEF5350)); }

void CayThong(Painter& p) {
    p.Ink(S::Rect(56, 98, 72, 118, 2), C(0x6D4C41));
    // Runs from the bottom tier up, so an upper tier overlaps the one below. The tops are at y =
    // 62, 36 and 10 and the half widths 46, 34 and 22; the middle tier ends at 80, 18 below the
    // top of the lowest.
    for (int i = 2; i >= 0; --i) {
        const float top = 10.f + 26.f * static_cast<float>(i), half = 22.f + 12.f * static_cast<float>(i);
        p.InkShaded(S::Polygon({{64, top}, {64 + half, top + 44}, {64 - half, top + 44}}), C(0x2E7D32));
    }
    p.Ink(S::Star({64, 12}, 10, 4, 5), C(0xFFEB3B), 2.f);
    p.Ink(S::Circle({50, 74}, 4), C(0xE53935), 1.5f);
    p.Ink(S::Circle({80, 58}, 4), C(0x42A5F5), 1.5f);
    p.Ink(S::Circle({78, 92}, 4), C(0xFFEB3B), 1.5f);
}

void ChauHoa(Painter& p) {
    p.Ink(S::Capsule({64, 72}, {64, 40}, 3), C(0x388E3C), 1.5f);
    p.Ink(S::Ellipse({50, 58}, 10, 5), C(0x66BB6A), 1.5f);
    // Five petals at steps of 72 degrees make the full turn about {64, 34}. They meet at that
    // point, and the yellow disc covers the joint.
    for (int i = 0; i < 5; ++i) p.Ink(S::Rotate(S::Ellipse({64, 20}, 8, 14), {64, 34}, 72.f * static_cast<float>(i)), C(0xF06292), 2.f);
    p.Ink(S::Circle({64, 34}, 7), C(0xFFEB3B), 2.f);
    // The pot follows the stem, so the stem's lower end disappears behind the rim.
    p.InkShaded(S::Polygon({{32, 74}, {96, 74}, {86, 116}, {42, 116}}), C(0xD84315));
    p.Ink(S::Rect(28, 70, 100, 82, 3), C(0xE64A19));
}

void BinhCuuHoa(Painter& p) {
    p.InkShaded(S::Rect(40, 34, 84, 118, 14), C(0xE53935));
    p.Ink(S::Rect(52, 18, 72, 36, 3), C(0x424242));
    // The two parts of the hose share the point {98, 30}; without it the bend would break open.
    p.Ink(S::Union(S::Capsule({70, 22}, {98, 30}, 4), S::Capsule({98, 30}, {104, 62}, 4)), C(0x212121), 2.f);
    p.Ink(S::Rect(44, 62, 80, 86, 2), Painter::kWhite, 2.f);
    p.Text("FIRE", {62, 74}, 15, C(0xE53935), 0.f);
    p.Shine(S::Rect(46, 40, 52, 110, 3));
}

void TuLanh(Painter& p) {
    p.InkShaded(S::Rect(30, 8, 98, 118, 8), C(0xE3F2FD));
    // The line at y = 44 splits the front into two doors, and the handles keep to their own side:
    // 20 to 36 above, 54 to 80 below.
    p.Fill(S::Capsule({32, 44}, {96, 44}, 1.8f), Painter::kInk);
    p.Ink(S::Rect(40, 20, 45, 36, 2), C(0x90A4AE), 1.5f);
    p.Ink(S::Rect(40, 54, 45, 80, 2), C(0x90A4AE), 1.5f);
    p.Ink(S::Circle({80, 28}, 5), C(0xFF7043), 1.5f);
    p.Ink(S::Box({78, 66}, {8, 6}, 1, 10), C(0xFFEB3B), 1.5f);
}

void Den(Painter& p) {
    p.Shadow({64, 116}, 28, 4);
    // The glow is painted before the lamp, so it does not tint pole or shade. It starts at y = 50
    // and the shade ends at 54, which hides the seam.
    p.Fill(S::Polygon({{40, 50}, {88, 50}, {112, 112}, {16, 112}}), C(0xFFF59D).WithAlpha(0.35f));
    p.Ink(S::Rect(60, 50, 68, 108), C(0x546E7A));
    p.Ink(S::Ellipse({64, 110}, 22, 6), C(0x455A64));
    p.InkShaded(S::Polygon({{44, 14}, {84, 14}, {98, 54}, {30, 54}}), C(0xFFB74D));
}

void TranhTuong(Painter& p) {
    // The base of the cord's triangle lies at y = 22, behind the frame that starts at 20, so only
    // the two slanting sides stay visible.
    p.Fill(S::Outline(S::Polygon({{44, 22}, {64, 6}, {84, 22}}), 1.5f), Painter::kInk);
    p.InkShaded(S::Rect(12, 20, 116, 104, 3), C(0xC99A3B));
    p.Fill(S::Rect(22, 30, 106, 94), C(0x81D4FA));
    p.Fill(S::Polygon({{22, 94}, {52, 52}, {76, 80}, {88, 66}, {106, 94}}), C(0x66BB6A));
    p.Fill(S::Circle({88, 44}, 8), C(0xFFEB3B));
}

void LoViSong(Painter& p) {
    p.Shadow({64, 102}, 54, 5);
    p.InkShaded(S::Rect(10, 30, 118, 96, 6), C(0xECEFF1));
    p.Ink(S::Rect(18, 38, 86, 88, 4), C(0x37474F), 2.f);
    p.Fill(S::Rect(24, 44, 80, 82, 2), C(0xFFB74D).WithAlpha(0.8f));
    p.Ink(S::Rect(92, 40, 112, 52, 2), C(0x4DB6AC), 1.5f);
    // Centred on the display rectangle above, at x = (92 + 112) / 2 and y = (40 + 52) / 2.
    p.Text("0:30", {102, 46}, 10, Painter::kInk, 0.f);
    for (int i = 0; i < 3; ++i) p.Ink(S::Circle({102, 62.f + 10.f * static_cast<float>(i)}, 3), C(0x90A4AE), 1.5f);
}

void GiaSach(Painter& p) { Motifs::Bookshelf(p, kWood); }

void GheSofa(Painter& p) {
    p.Shadow({64, 112}, 56, 5);
    p.InkShaded(S::Rect(20, 30, 108, 76, 12), C(0x5C6BC0));
    p.InkShaded(S::Rect(14, 64, 114, 98, 8), C(0x3F51B5));
    // The arms come after back and seat and cover the ends of both.
    p.Ink(S::Rect(6, 50, 26, 100, 8), C(0x5C6BC0));
    p.Ink(S::Rect(102, 50, 122, 100, 8), C(0x5C6BC0));
    p.Fill(S::Capsule({64, 68}, {64, 96}, 1.5f), Painter::kInk.WithAlpha(0.6f));
    p.Ink(S::Rect(18, 98, 26, 110, 2), C(0x5D4037));
    p.Ink(S::Rect(102, 98, 110, 110, 2), C(0x5D4037));
}

void LoNuongBanh(Painter& p) {
    p.Shadow({64, 110}, 48, 6);
    // The slices reach down to y = 52 but the body begins at 40, so their lower 12 units are
    // hidden and they seem to stand in the toaster.
    p.Ink(S::Rect(38, 18, 54, 52, 3), C(0xD7A86E));
    p.Ink(S::Rect(66, 24, 82, 52, 3), C(0xD7A86E));
    p.InkShaded(S::Rect(18, 40, 110, 104, 16), C(0xB0BEC5));
    // The slots follow the body, which would cover them, and are 4 wider than the slices on either
    // side.
    p.Fill(S::Rect(34, 40, 58, 46, 2), Painter::kInk);
    p.Fill(S::Rect(62, 40, 86, 46, 2), Painter::kInk);
    p.Ink(S::Rect(96, 56, 112, 64, 2), C(0x424242), 2.f);
    p.Shine(S::Rect(26, 52, 32, 92, 3));
}

void Toillet(Painter& p) {
    p.InkShaded(S::Rect(60, 8, 110, 56, 6), Painter::kWhite);
    p.Ink(S::Rect(96, 18, 104, 24, 2), C(0xB0BEC5), 1.5f);
    // Rim and tapering bowl are joined into one shape; the foot then overlaps its lower end by 4.
    p.InkShaded(S::Union(S::Ellipse({54, 66}, 42, 14), S::Polygon({{16, 66}, {92, 66}, {74, 104}, {40, 104}})), C(0xF5F5F5));
    p.Ink(S::Rect(36, 100, 78, 116, 4), C(0xEEEEEE));
    p.Fill(S::Ellipse({54, 64}, 30, 8), C(0x81D4FA));
}

void ThungRac(Painter& p) { Motifs::TrashCan(p, C(0x78909C)); }

void TuDo(Painter& p) {
    p.Shadow({64, 116}, 48, 5);
    p.InkShaded(S::Rect(16, 22, 112, 112, 4), C(0xD7A86E));
    // Drawers start at y = 30, 57 and 84. With a height of 21 and a step of 27 there are 6 units
    // between them, and the last ends at 105, inside the case that ends at 112.
    for (int i = 0; i < 3; ++i) {
        const float top = 30.f + 27.f * static_cast<float>(i);
        p.Ink(S::Rect(24, top, 104, top + 21, 2), C(0xE0B883), 1.5f);
        p.Ink(S::Rect(54, top + 8, 74, top + 13, 2), C(0x6D4C41), 1.5f);
    }
}

void BonRuaBat(Painter& p) {
    p.InkShaded(S::Rect(8, 60, 120, 118, 3), C(0xFFFFFF));
    p.Ink(S::Rect(6, 52, 122, 62, 2), C(0x8D6E63));
    p.Fill(S::Rect(22, 54, 90, 60), C(0x607D8B));
    // Three bars form one hooked tap: the riser, the arm across the top and the short outlet.
    p.Ink(S::Union(S::Rect(96, 24, 102, 54), S::Union(S::Rect(80, 24, 102, 30, 3), S::Rect(80, 24, 86, 36))), C(0xB0BEC5));
    for (int i = 0; i < 2; ++i) p.Ink(S::Ellipse({40.f + 28.f * static_cast<float>(i), 46}, 12, 8), C(0xFFF8E1), 2.f);
    p.Fill(S::Capsule({64, 86}, {64, 112}, 1.5f), Painter::kInk.WithAlpha(0.6f));
}

void BepGa(Painter& p) {
    p.Shadow({64, 106}, 56, 5);
    p.InkShaded(S::Rect(10, 54, 118, 96, 6), C(0x455A64));
    // The burners are at x = 38 and 90. The flames at x - 10, x and x + 10 and the knob below
    // follow the same x, so a burner moves as a unit.
    for (int i = 0; i < 2; ++i) {
        const float x = 38.f + 52.f * static_cast<float>(i);
        p.Ink(S::Ellipse({x, 54}, 24, 8), C(0x263238), 2.f);
        for (int f = 0; f < 3; ++f)
            p.Ink(Motifs::Drop({x - 10 + 10.f * static_cast<float>(f), 44}, 4.5f), C(0x42A5F5), 1.5f);
        p.Ink(S::Circle({x, 80}, 6), C(0xCFD8DC), 1.5f);
    }
}

void Tivi(Painter& p) {
    p.Ink(S::Capsule({50, 16}, {38, 2}, 2), C(0x424242), 1.5f);
    p.Ink(S::Capsule({70, 16}, {86, 2}, 2), C(0x424242), 1.5f);
    p.Ink(S::Rect(50, 100, 78, 114, 2), C(0x424242));
    // Covers the feet of the aerials and the top of the stand, both of which reach 2 units into
    // the case.
    p.InkShaded(S::Rect(8, 16, 120, 102, 6), C(0x37474F));
    p.Fill(S::Rect(16, 24, 112, 92, 3), C(0x29B6F6));
    p.Fill(Motifs::Play({66, 58}, 16), Painter::kWhite.WithAlpha(0.85f));
    // Starts in the screen's own corner, {16, 24}; a change of the screen has to be made here too.
    p.Shine(S::Polygon({{16, 24}, {56, 24}, {16, 60}}), 0.25f);
}

void CayNuoc(Painter& p) {
    p.InkShaded(S::Rect(32, 54, 96, 118, 4), C(0xECEFF1));
    // Bottle and neck are one shape, so the translucent blue does not double up where they
    // overlap.
    p.Ink(S::Union(S::Rect(40, 10, 88, 48, 10), S::Rect(56, 44, 72, 56)), C(0x4FC3F7).WithAlpha(0.85f), 3.f);
    p.Ink(S::Rect(44, 70, 54, 78, 2), C(0xE53935), 1.5f);
    p.Ink(S::Rect(74, 70, 84, 78, 2), C(0x1E88E5), 1.5f);
    p.Fill(S::Rect(40, 90, 88, 98, 2), C(0x90A4AE));
    p.Shine(S::Rect(46, 16, 52, 40, 3));
}

}  // namespace

void FurnitureArt::AddTo(SpriteList& list) {
    // A new piece needs its function and a row here. The text is the sprite's name, so renaming a
    // function alone leaves the output as it is.
    const std::pair<const char*, void (*)(Painter&)> targets[] = {
        {"BanAn", BanAn}, {"GheTua", GheTua}, {"BonRuaMat", BonRuaMat}, {"BonTam", BonTam}, {"Giuong", Giuong},
        {"CayThong", CayThong}, {"ChauHoa", ChauHoa}, {"BinhCuuHoa", BinhCuuHoa}, {"TuLanh", TuLanh}, {"Den", Den},
        {"TranhTuong", TranhTuong}, {"LoViSong", LoViSong}, {"GiaSach", GiaSach}, {"GheSofa", GheSofa},
        {"LoNuongBanh", LoNuongBanh}, {"Toillet", Toillet}, {"ThungRac", ThungRac}, {"TuDo", TuDo},
        {"BonRuaBat", BonRuaBat}, {"BepGa", BepGa}, {"Tivi", Tivi}, {"CayNuoc", CayNuoc},
    };
    for (const auto& [name, draw] : targets) AddSprite(list, "Items", name, draw);
}

}  // namespace spritegen
