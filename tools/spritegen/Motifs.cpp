/*
 * Draws the parts that several pictures reuse. Some motifs are placed by a centre or end point
 * from the caller, while the furniture and the play badge have fixed places in a square of about
 * 128 units. Drop and Play return bare shapes for the caller to colour; the others paint at once,
 * back to front, over what is already there.
 */
#include "tools/spritegen/Motifs.h"

namespace spritegen {

using S = Sdf;

void Motifs::Hand(Painter& p, Vec2 c, float s, Color skin) {
    Shape hand = S::Box({c.x, c.y + 8 * s}, {17 * s, 16 * s}, 8 * s);
    const float xs[] = {-12.f, -4.f, 4.f, 12.f};
    const float tops[] = {-16.f, -22.f, -21.f, -14.f};
    // The fingers differ in their tops but all end at 6 * s below the centre, inside the palm, so
    // the union leaves no gap.
    for (int i = 0; i < 4; ++i)
        hand = S::Union(hand, S::Capsule({c.x + xs[i] * s, c.y + tops[i] * s}, {c.x + xs[i] * s, c.y + 6 * s}, 4.2f * s));
    hand = S::Union(hand, S::Capsule({c.x - 26 * s, c.y - 2 * s}, {c.x - 12 * s, c.y + 12 * s}, 5 * s));
    p.InkShaded(hand, skin);
    // The union has no lines between the fingers, so creases are added halfway between neighbours,
    // at -8, 0 and 8 times s.
    for (int i = 1; i < 4; ++i) {
        const float x = c.x + (xs[i - 1] + xs[i]) * 0.5f * s;
        p.Fill(S::Capsule({x, c.y - 6 * s}, {x, c.y + 4 * s}, 0.8f * s), Painter::kInk.WithAlpha(0.5f));
    }
}

void Motifs::Bottle(Painter& p, Vec2 c, Color glass, Color label, std::string_view text) {
    const Shape body = S::Union(S::Box({c.x, c.y + 14}, {22, 32}, 10), S::Box({c.x, c.y - 26}, {9, 14}, 3));
    p.InkShaded(body, glass);
    p.Ink(S::Box({c.x, c.y - 42}, {11, 6}, 2), Color::Hex(0xD23C3C));
    p.Ink(S::Box({c.x, c.y + 16}, {22, 14}, 1), label, 2.f);
    // Painted after the label, so the highlight runs over glass and label alike. An empty text
    // leaves the label plain.
    p.Shine(S::Box({c.x - 13, c.y + 8}, {3, 20}, 3));
    if (!text.empty()) p.Text(text, {c.x, c.y + 16}, 26.f, Painter::kWhite, 2.5f);
}

Shape Motifs::Drop(Vec2 c, float r) {
    // The triangle's lower corners lie almost exactly on the circle, since 0.92² + 0.4² is about
    // 1, so its sides run into the round part without a visible step.
    return S::Union(S::Circle(c, r), S::Polygon({{c.x - r * 0.92f, c.y - r * 0.4f}, {c.x, c.y - r * 2.2f},
                                                  {c.x + r * 0.92f, c.y - r * 0.4f}}));
}

void Motifs::PlayBadge(Painter& p) {
    p.Ink(S::Box({104, 22}, {18, 13}, 5), Color::Hex(0xE53935), 3.f);
    p.Fill(Play({105, 22}, 9), Painter::kWhite);
}

Shape Motifs::Play(Vec2 c, float size) {
    // The tip reaches further from the centre than the back edge, 1 against 0.6 of the size, which
    // keeps the triangle's weight close to the given point.
    return S::Polygon({{c.x - size * 0.6f, c.y - size}, {c.x + size, c.y}, {c.x - size * 0.6f, c.y + size}});
}

void Motifs::SpeedLines(Painter& p, Vec2 from, float length, Color color) {
    for (int i = 0; i < 3; ++i) {
        const float y = from.y + static_cast<float>(i - 1) * 14.f;
        // The lines share their right end; with length 30 the middle one is 30 long and the outer
        // two 21.
        const float l = length * (i == 1 ? 1.f : 0.7f);
        p.Ink(S::Capsule({from.x - l, y}, {from.x, y}, 3.f), color, 2.f);
    }
}

void Motifs::Bookshelf(Painter& p, Color wood) {
    p.InkShaded(S::Rect(20, 12, 108, 118, 3), wood);
    const Color books[] = {Color::Hex(0xE53935), Color::Hex(0x1E88E5), Color::Hex(0xFDD835), Color::Hex(0x43A047),
                           Color::Hex(0x8E24AA), Color::Hex(0xFB8C00)};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float top = 20.f + 32.f * static_cast<float>(shelf), bottom = top + 26.f;
        p.Fill(S::Rect(26, top, 102, bottom), wood.Darker(0.45f));
        for (int b = 0; b < 6; ++b) {
            const float x = 29.f + 12.f * static_cast<float>(b);
            // One book in three is 4 units shorter, and the pattern shifts from shelf to shelf.
            // The colours shift by two, so the second shelf starts with yellow and no shelf
            // repeats a colour.
            const float h = (b + shelf) % 3 == 0 ? 4.f : 0.f;
            p.Ink(S::Rect(x, top + 3 + h, x + 8, bottom), books[(b + shelf * 2) % 6], 1.5f);
        }
    }
}

void Motifs::Bed(Painter& p, Color blanket) {
    p.Ink(S::Rect(12, 40, 24, 112, 3), Color::Hex(0x8D6E63));
    p.Ink(S::Rect(104, 62, 116, 112, 3), Color::Hex(0x8D6E63));
    p.InkShaded(S::Rect(14, 64, 114, 96, 4), blanket);
    p.Ink(S::Box({38, 58}, {16, 8}, 6), Color::Hex(0xFAFAFA), 2.5f);
    p.Fill(S::Rect(54, 64, 114, 70), blanket.Lighter(0.3f));
    // The dark strip fills the space between the two posts below the mattress.
    p.Fill(S::Rect(24, 96, 104, 112), Painter::kInk.WithAlpha(0.85f));
}

void Motifs::TrashCan(Painter& p, Color body) {
    p.Shadow({64, 114}, 36, 5);
    p.InkShaded(S::Polygon({{30, 38}, {98, 38}, {90, 112}, {38, 112}}), body);
    for (int i = 0; i < 3; ++i) {
        const float x = 48.f + 16.f * static_cast<float>(i);
        p.Fill(S::Capsule({x, 50}, {x - 1, 100}, 2.f), body.Darker(0.3f));
    }
    // The lid overlaps the top of the body by 2 units and hides its upper edge.
    p.Ink(S::Rect(24, 28, 104, 40, 4), body.Lighter(0.2f));
    p.Ink(S::Rect(54, 20, 74, 28, 2), body.Darker(0.2f), 2.f);
}

void Motifs::Wardrobe(Painter& p, Color wood, bool ajar) {
    p.Shadow({64, 118}, 44, 5);
    p.InkShaded(S::Rect(22, 10, 106, 114, 3), wood);
    p.Fill(S::Capsule({64, 16}, {64, 108}, 1.5f), Painter::kInk);
    p.Ink(S::Rect(28, 16, 60, 108, 2), wood.Lighter(0.12f), 1.5f);
    if (ajar) {
        // The right half becomes a dark opening, and the leaf is taller at its outer edge so that
        // it seems to swing forward. The eyes come last, or the leaf would cover part of them.
        p.Fill(S::Rect(64, 16, 100, 108), Painter::kInk);
        p.Ink(S::Polygon({{70, 16}, {98, 8}, {98, 116}, {70, 108}}), wood.Lighter(0.12f), 1.5f);
        PeekingEyes(p, {66, 50});
    } else {
        p.Ink(S::Rect(68, 16, 100, 108, 2), wood.Lighter(0.12f), 1.5f);
    }
    p.Ink(S::Circle({56, 62}, 3), Color::Hex(0xFFD54F), 1.5f);
    // This knob belongs to the closed right door, so it is left out when the door stands ajar.
    if (!ajar) p.Ink(S::Circle({72, 62}, 3), Color::Hex(0xFFD54F), 1.5f);
}

void Motifs::PeekingEyes(Painter& p, Vec2 c) {
    p.Fill(S::Ellipse({c.x - 6, c.y}, 4.5f, 6), Painter::kWhite);
    p.Fill(S::Ellipse({c.x + 6, c.y}, 4.5f, 6), Painter::kWhite);
    // Both pupils move 1 unit right and down from the middle of their eye, so the two look the
    // same way.
    p.Fill(S::Circle({c.x - 5, c.y + 1}, 2.2f), Painter::kInk);
    p.Fill(S::Circle({c.x + 7, c.y + 1}, 2.2f), Painter::kInk);
}

void Motifs::Sparkle(Painter& p, Vec2 c, float size) {
    // An inner radius of 0.32 of the size makes four thin points: size 10 gives 3.2.
    p.Ink(S::Star(c, size, size * 0.32f, 4), Color::Hex(0xFFF176), 2.f);
}

}  // namespace spritegen
