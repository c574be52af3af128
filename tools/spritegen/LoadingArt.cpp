/*
 * Paints three portrait loading screens and registers them with their full size. Each scene is
 * built like a stage, from background to foreground, so the order of calls decides what covers
 * what. Positions are absolute in a 720 by 1280 picture, and parts that touch share coordinates
 * across functions, such as the door and the garden path. The star field comes from a fixed seed,
 * so a scene looks the same on each run.
 */
#include "tools/spritegen/LoadingArt.h"

#include <cstdint>

#include "tools/spritegen/Motifs.h"

namespace spritegen {
namespace {

using S = Sdf;
constexpr auto C = Rgb;
constexpr float kW = static_cast<float>(LoadingArt::kWidth);
constexpr float kH = static_cast<float>(LoadingArt::kHeight);

// A vertical blend between two colours over [top, bottom] of a part.
void Gradient(Painter& p, const Shape& shape, float top, float bottom, Color from, Color to) {
    // The colour depends on height alone. Clamping t holds the end colours outside the range: with
    // 0 to 900, y = 450 is an even mix and anything below 900 keeps the second colour. The two
    // limits must differ, as their difference is the divisor.
    p.canvas().Fill(shape, [=](Vec2 at) {
        const float t = (at.y - top) / (bottom - top);
        return from.Mix(to, t < 0.f ? 0.f : (t > 1.f ? 1.f : t));
    });
}

// The same scattered points every run: a fixed linear congruential sequence, no library random.
struct Scatter {
    // The state wraps at 32 bits by the rules of unsigned arithmetic. Next drops the low 8 bits,
    // the least random in such a sequence, and the 24 bits left fit a float exactly. A value
    // halfway through their range turns Next(20, 620) into 320.
    uint32_t state;
    float Next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

void NightSky(Painter& p) {
    Gradient(p, S::Rect(0, 0, kW, kH), 0, 900, C(0x141B4D), C(0x5E2A84));
    Scatter scatter{0x51A75u};
    for (int i = 0; i < 36; ++i) {
        // Braces fix the evaluation order, x before y, and the size is drawn third. Adding,
        // removing or reordering a draw moves all the sparkles after it.
        const Vec2 at{scatter.Next(20, kW - 20), scatter.Next(20, 620)};
        Motifs::Sparkle(p, at, scatter.Next(5, 13));
    }
    const Vec2 moon{560, 220};
    // Two faint discs under the moon overlap, so the glow is stronger near the middle and fades in
    // two steps.
    p.Fill(S::Circle(moon, 150), C(0xFFF59D).WithAlpha(0.08f));
    p.Fill(S::Circle(moon, 112), C(0xFFF59D).WithAlpha(0.12f));
    // The crescent is what remains after a smaller disc, shifted right and up, is cut away.
    p.Ink(S::Subtract(S::Circle(moon, 82), S::Circle({moon.x + 38, moon.y - 24}, 70)), C(0xFFF59D), 5.f);
}

void Window(Painter& p, float left, float top, float right, float bottom, bool lit) {
    p.Ink(S::Rect(left, top, right, bottom, 6), lit ? C(0xFFCA28) : C(0x263238), 6.f);
    const float cx = (left + right) * 0.5f, cy = (top + bottom) * 0.5f;
    // The glazing bars cross at the middle of the pane and go over its fill.
    p.Fill(S::Capsule({cx, top}, {cx, bottom}, 4), Painter::kInk);
    p.Fill(S::Capsule({left, cy}, {right, cy}, 4), Painter::kInk);
}

void House(Painter& p) {
    // The chimney comes first, so the roof painted later hides its foot and it seems to rise from
    // behind the slope.
    p.Ink(S::Rect(450, 450, 510, 600), C(0x3A2C52), 6.f);
    p.Ink(S::Rect(150, 630, 570, 1010), C(0x4A3A6B), 6.f);
    p.Ink(S::Polygon({{110, 660}, {360, 420}, {610, 660}}), C(0x2C2142), 6.f);
    p.Ink(S::Circle({360, 565}, 40), C(0xFFE082), 6.f);
    Window(p, 195, 700, 305, 800, true);
    // The figure below is clipped to a rectangle 2 units inside this window, which keeps it off
    // the frame. Move the two together.
    Window(p, 415, 700, 525, 800, true);
    Window(p, 195, 860, 290, 950, false);
    // Someone at home: a head and shoulders against the lit upstairs window.
    p.Fill(S::Intersect(S::Union(S::Circle({470, 745}, 20), S::Ellipse({470, 800}, 38, 26)),
                        S::Rect(417, 702, 523, 798)),
           C(0x3E2723).WithAlpha(0.85f));
    p.Ink(S::Rect(330, 860, 410, 1010, 8), C(0x6D4C41), 6.f);
    p.Fill(S::Circle({395, 940}, 7), C(0xFFD54F));
}

void Garden(Painter& p) {
    // The hill crests at y = 970 and overlaps the foot of the house, which ends at 1010. The
    // rectangle reaches 10 units past the picture so that its side and bottom edges stay out of
    // view.
    p.Ink(S::Union(S::Ellipse({360, 1290}, 640, 320), S::Rect(-10, 1060, kW + 10, kH + 10)), C(0x1B5E20), 5.f);
    // The path starts at y = 1010, where the door ends, and widens towards the viewer.
    p.Ink(S::Polygon({{335, 1010}, {405, 1010}, {470, kH}, {270, kH}}), C(0xA1887F), 4.f);
    for (float x = 12; x < kW; x += 44) {
        // Leaves a gap in the fence for the path: the pickets at x = 276 to 452 are skipped, those
        // at 232 and 496 stay.
        if (x > 250 && x < 480) continue;
        p.Ink(S::Polygon({{x, 1060}, {x + 14, 1044}, {x + 28, 1060}, {x + 28, 1130}, {x, 1130}}), C(0x8D6E63), 4.f);
    }
    for (const float cx : {120.f, 600.f}) {
        Shape bush = S::Circle({cx, 990}, 58);
        bush = S::Union(bush, S::Circle({cx - 60, 1015}, 44));
        bush = S::Union(bush, S::Circle({cx + 60, 1015}, 44));
        p.Ink(bush, C(0x2E7D32), 6.f);
    }
    // Painted after the bushes so that the eyes look out of the left one.
    Motifs::PeekingEyes(p, {120, 1000});
}

// The prankster in a blue shirt and red cap, on tiptoe, finger to his lips, eyes to the side.
void Sneaker(Painter& p, Vec2 at) {
    // All parts are offsets from the given point, near the shoulders, so the figure moves as a
    // whole but has a fixed size. Legs, shoes and the far arm come before the body, which covers
    // where they join it.
    const Color skin = C(0xFFD1A8), shirt = C(0x338CF2), pants = C(0x3F3F66), cap = C(0xE53935);
    p.Shadow({at.x, at.y + 330}, 150, 26);
    p.Ink(S::Capsule({at.x - 30, at.y + 140}, {at.x - 110, at.y + 230}, 24), pants, 6.f);
    p.Ink(S::Capsule({at.x - 110, at.y + 230}, {at.x - 90, at.y + 320}, 22), pants, 6.f);
    p.Ink(S::Capsule({at.x + 30, at.y + 140}, {at.x + 80, at.y + 250}, 24), pants, 6.f);
    p.Ink(S::Capsule({at.x + 80, at.y + 250}, {at.x + 130, at.y + 315}, 22), pants, 6.f);
    p.Ink(S::Ellipse({at.x - 100, at.y + 330}, 36, 16), C(0x212121), 6.f);
    p.Ink(S::Ellipse({at.x + 150, at.y + 320}, 34, 15), C(0x212121), 6.f);
    p.Ink(S::Capsule({at.x - 50, at.y + 20}, {at.x - 160, at.y + 110}, 20), shirt, 6.f);
    p.Ink(S::Circle({at.x - 168, at.y + 118}, 22), skin, 6.f);
    p.InkShaded(S::Box({at.x, at.y + 70}, {72, 100}, 34, -10), shirt, 6.f);
    p.Ink(S::Capsule({at.x + 50, at.y + 20}, {at.x + 70, at.y - 60}, 20), shirt, 6.f);
    const Vec2 head{at.x + 10, at.y - 110};
    p.InkShaded(S::Circle(head, 84), skin, 6.f);
    // A circle slightly larger than the head and 8 units higher, cut off 40 units above the head's
    // centre, leaves the dome of the cap.
    p.Ink(S::Intersect(S::Circle({head.x, head.y - 8}, 88), S::Rect(head.x - 100, head.y - 110, head.x + 100, head.y - 40)),
          cap, 6.f);
    p.Ink(S::Capsule({head.x + 40, head.y - 46}, {head.x + 130, head.y - 40}, 12), cap.Darker(0.15f), 6.f);
    for (const float dx : {-28.f, 26.f}) {
        p.Ink(S::Ellipse({head.x + dx, head.y + 4}, 17, 22), Painter::kWhite, 4.f);
        // Both pupils sit 9 units right of their eye's centre, which turns the gaze sideways.
        p.Fill(S::Circle({head.x + dx + 9, head.y + 8}, 9), Painter::kInk);
    }
    p.Fill(S::Capsule({head.x - 6, head.y + 48}, {head.x + 26, head.y + 46}, 5), Painter::kInk);
    // Starts where the near sleeve ends and stops just below the mouth. It must come last to lie
    // over the face.
    p.Ink(S::Capsule({at.x + 70, at.y - 60}, {head.x + 8, head.y + 62}, 11), skin, 5.f);
}

void Hallway(Painter& p) {
    Gradient(p, S::Rect(0, 0, kW, 900), 0, 900, C(0xFFE0B2), C(0xFFB74D));
    for (float x = 30; x < kW; x += 90) p.Fill(S::Rect(x, 0, x + 34, 890), C(0xFFFFFF).WithAlpha(0.18f));
    Gradient(p, S::Rect(0, 900, kW, kH), 900, kH, C(0xB07A45), C(0x6D4424));
    for (float y = 960; y < kH; y += 80) p.Fill(S::Capsule({0, y}, {kW, y}, 2.5f), C(0x4E2E16).WithAlpha(0.6f));
    // The skirting board covers the seam at y = 900, where the wall and floor blends meet.
    p.Ink(S::Rect(-10, 880, kW + 10, 910), C(0x6D4C41), 5.f);
    p.Ink(S::Rect(70, 230, 250, 380, 4), C(0x8D6E63), 6.f);
    Gradient(p, S::Rect(92, 252, 228, 358), 252, 358, C(0x81D4FA), C(0xA5D6A7));
    p.Fill(S::Polygon({{92, 358}, {150, 290}, {200, 358}}), C(0x558B2F));
    // The dark opening goes first, then the door leaf as a slanted four-sided shape that seems to
    // stand open, then the light falling across the floor.
    p.Ink(S::Rect(520, 360, 690, 890), C(0x3E2723), 6.f);
    p.Ink(S::Polygon({{520, 360}, {600, 330}, {600, 910}, {520, 890}}), C(0x8D6E63), 5.f);
    p.Fill(S::Polygon({{520, 910}, {690, 910}, {720, 1280}, {380, 1280}}), C(0xFFF59D).WithAlpha(0.28f));
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i);
        // Footprints alternate 22 units above and below a rising line: the first three land at
        // (40, 1208), (86, 1192) and (132, 1088).
        const float side = i % 2 == 0 ? -22.f : 22.f;
        p.Fill(S::Ellipse({40.f + t * 46.f, 1230.f - t * 60.f + side}, 16, 9), C(0x3E2723).WithAlpha(0.35f));
    }
}

void ChairWithGlue(Painter& p) {
    const Color wood = C(0xA1662F);
    p.Shadow({330, 1080}, 210, 30);
    p.Ink(S::Rect(190, 520, 240, 1080, 10), wood, 6.f);
    p.Ink(S::Rect(420, 520, 470, 1080, 10), wood, 6.f);
    p.Ink(S::Rect(190, 520, 470, 700, 18), wood.Lighter(0.1f), 6.f);
    p.Ink(S::Rect(150, 820, 510, 880, 12), wood.Lighter(0.2f), 6.f);
    p.Ink(S::Rect(170, 880, 210, 1090, 8), wood, 6.f);
    p.Ink(S::Rect(450, 880, 490, 1090, 8), wood, 6.f);
    // The glue: a shiny puddle on the seat with drops running off the edge.
    p.Ink(S::Ellipse({330, 826}, 120, 22), C(0xE8F5E9), 4.f);
    p.Shine(S::Ellipse({300, 820}, 50, 7), 0.8f);
    // A drop's tip lies 2.2 radii above its centre, here at about y = 870, so it overlaps the
    // seat, which ends at 880, and seems to hang from it.
    for (const float x : {230.f, 410.f}) p.Ink(Motifs::Drop({x, 905}, 16), C(0xE8F5E9), 4.f);
    // The tilted bottle, its nozzle and the strand of glue line up, and the strand ends inside the
    // puddle on the seat.
    p.Ink(S::Box({520, 660}, {48, 95}, 18, 38), C(0x43A047), 6.f);
    p.Ink(S::Box({462, 730}, {18, 24}, 6, 38), Painter::kWhite, 5.f);
    p.Ink(S::Capsule({448, 752}, {390, 808}, 9), C(0xE8F5E9), 4.f);
}

void BananaAndMouseTrap(Painter& p) {
    const Color banana = C(0xFFEB3B);
    // The peels are one ellipse turned about (150, 1190) by three angles. The circle painted next
    // covers the point where they meet.
    for (const float angle : {-50.f, 10.f, 70.f})
        p.Ink(S::Rotate(S::Ellipse({150, 1120}, 26, 80), {150, 1190}, angle), banana, 6.f);
    p.Ink(S::Circle({150, 1190}, 26), banana.Darker(0.1f), 6.f);
    p.Fill(S::Circle({150, 1190}, 10), C(0x6D4C41));
    p.Ink(S::Box({560, 1180}, {130, 44}, 8), C(0xD7A86E), 6.f);
    p.Ink(S::Ring({560, 1160}, 70, 6), C(0xB0BEC5), 4.f);
    p.Ink(S::Polygon({{500, 1165}, {620, 1165}, {600, 1100}}), C(0xFFCA28), 5.f);
    for (const Vec2 hole : {Vec2{560, 1140}, Vec2{590, 1150}, Vec2{540, 1155}})
        p.Fill(S::Circle(hole, 8), C(0xF9A825));
}

void TrapRoom(Painter& p) {
    Gradient(p, S::Rect(0, 0, kW, 840), 0, 840, C(0x311B92), C(0x7B1FA2));
    Gradient(p, S::Rect(0, 840, kW, kH), 840, kH, C(0x5D4037), C(0x3E2723));
    // The light cone and its pool go on before the chair and traps, so those stand in front of the
    // beam.
    p.Fill(S::Polygon({{300, -10}, {420, -10}, {620, 1200}, {60, 1200}}), C(0xFFF9C4).WithAlpha(0.16f));
    p.Fill(S::Ellipse({340, 1090}, 300, 80), C(0xFFF9C4).WithAlpha(0.22f));
    ChairWithGlue(p);
    BananaAndMouseTrap(p);
    const Vec2 burst{540, 250};
    p.Ink(S::Star(burst, 130, 92, 12, 8), C(0xFFEB3B), 6.f);
    // Bar and dot form an exclamation mark placed relative to the burst, so moving the burst moves
    // the whole sign.
    p.Ink(S::Capsule({burst.x, burst.y - 62}, {burst.x, burst.y + 18}, 16), C(0xE53935), 5.f);
    p.Ink(S::Circle({burst.x, burst.y + 60}, 17), C(0xE53935), 5.f);
}

// Takes a plain function pointer, so a lambda passed here must not capture anything. The name is
// also the file name: LoadingScreen_Trap becomes Loading/LoadingScreen_Trap.png.
void AddScreen(SpriteList& list, const std::string& name, void (*draw)(Painter&)) {
    list.push_back({name, "Loading/" + name + ".png", draw, LoadingArt::kWidth, LoadingArt::kHeight});
}

}  // namespace

void LoadingArt::AddTo(SpriteList& list) {
    AddScreen(list, "LoadingScreen_House", [](Painter& p) {
        NightSky(p);
        House(p);
        Garden(p);
    });
    AddScreen(list, "LoadingScreen_Sneak", [](Painter& p) {
        Hallway(p);
        // Puts the shoes at about y = 1030, below the floor line at 900.
        Sneaker(p, {300, 700});
    });
    AddScreen(list, "LoadingScreen_Trap", TrapRoom);
}

}  // namespace spritegen
