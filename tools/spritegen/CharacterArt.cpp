/*
 * Draws character busts and mood faces in a 128 by 128 square whose y grows downwards. Parts are
 * painted from back to front, so the order of calls decides what stays visible. People are rows of
 * kPeople drawn by Head, which puts hair, cap and glasses around the face that Expression
 * supplies. The bulldog, cat and monkey place the same Expression on heads of their own, while the
 * other animals have fixed eyes. AddTo pairs the sprite names with these drawing functions.
 */
#include "tools/spritegen/CharacterArt.h"

#include <string>

#include "tools/spritegen/Motifs.h"

namespace spritegen {
namespace {

using S = Sdf;
// A constant pointer to Rgb: colours are written as 0xRRGGBB and come out opaque until WithAlpha
// thins them.
constexpr auto C = Rgb;
// Zero alpha marks an absent part: Head tests it for the cap, Bird for the comb.
constexpr Color kNone{0.f, 0.f, 0.f, 0.f};

enum class Mood { Idle, Happy, Angry, Fear };
// The text becomes the end of a sprite name, as in Skin_Timmy_0_Angry, so changing it renames
// sprites.
constexpr std::pair<Mood, const char*> kMoods[] = {
    {Mood::Idle, "Idle"}, {Mood::Happy, "Happy"}, {Mood::Angry, "Angry"}, {Mood::Fear, "Fear"}};

// The style decides more than the hair on top: Bun also adds hair behind the head and painted
// lips, and Bald adds a shine.
enum class Hair { Short, Spiky, Bald, Bun };

// Copied whole into the drawing lambdas. The copy of id is only a pointer, so give it a string
// literal.
struct Person {
    const char* id;
    Color skin;
    Color hair;
    Hair style;
    Color shirt;
    Color cap;  // alpha 0: no cap
    bool glasses;
    bool mustache;
};

// Centre of the people's face, hair and mood tints. Eyes, ears, cap and mouth use fixed numbers,
// so moving this alone would pull the face apart.
constexpr Vec2 kHead{64, 62};

// Adds only the features, so the head must already be painted or it would cover them. The eyes sit
// at x = 50 and 78, 14 either side of the middle, and heads that borrow this face have to fit
// those places. A mood without a case would draw no face.
void Expression(Painter& p, Mood mood) {
    const Vec2 l{50, 62}, r{78, 62};
    switch (mood) {
    case Mood::Idle:
        for (const Vec2 e : {l, r}) p.Fill(S::Ellipse(e, 4.5f, 6), Painter::kInk);
        p.Fill(S::Capsule({56, 84}, {72, 84}, 2.2f), Painter::kInk);
        break;
    case Mood::Happy:
        // The ring is centred at y = 65 and cut off at y = 64, which leaves just its upper arc: a
        // smiling, closed eye.
        for (const Vec2 e : {l, r}) p.Fill(S::Intersect(S::Ring({e.x, e.y + 3}, 7, 2.2f), S::Rect(0, 0, 128, e.y + 2)), Painter::kInk);
        p.Ink(S::Pie({64, 78}, 15, 90, 270), C(0xC62828), 2.2f);
        // The tongue is clipped to a pie one unit smaller than the mouth, so it stays inside the
        // mouth's edge.
        p.Fill(S::Intersect(S::Circle({64, 92}, 7), S::Pie({64, 78}, 14, 90, 270)), C(0xFF8A80));
        for (const float x : {40.f, 88.f}) p.Fill(S::Ellipse({x, 76}, 7, 4), C(0xFF8A80).WithAlpha(0.6f));
        break;
    case Mood::Angry:
        for (const Vec2 e : {l, r}) p.Fill(S::Circle({e.x, e.y + 2}, 4.5f), Painter::kInk);
        // The inner ends of the brows are lower than the outer ones (56 against 48), which makes
        // the frown. Fear turns this round, with inner ends at 42 and outer ends at 46.
        p.Fill(S::Capsule({40, 48}, {58, 56}, 3), Painter::kInk);
        p.Fill(S::Capsule({88, 48}, {70, 56}, 3), Painter::kInk);
        // Keeps the part of the ring above y = 92, an arch with its ends down.
        p.Fill(S::Intersect(S::Ring({64, 96}, 12, 2.4f), S::Rect(0, 0, 128, 92)), Painter::kInk);
        // Painted after the eyes and mouth, so the faint red tints them as well. Its radius is
        // that of the people's face.
        p.Fill(S::Circle(kHead, 36), C(0xFF1744).WithAlpha(0.16f));
        // Turns one short stroke about {104, 30} by 0, 90, 180 and 270 degrees. The stroke stops 4
        // units short of the pivot, so the mark stays open in the middle.
        for (int i = 0; i < 4; ++i)
            p.Ink(S::Rotate(S::Capsule({104, 16}, {104, 26}, 2.5f), {104, 30}, 90.f * static_cast<float>(i)), C(0xFF1744), 1.5f);
        break;
    case Mood::Fear:
        for (const Vec2 e : {l, r}) {
            p.Ink(S::Circle(e, 8), Painter::kWhite, 2.f);
            p.Fill(S::Circle(e, 2.5f), Painter::kInk);
        }
        p.Fill(S::Capsule({42, 46}, {56, 42}, 2.2f), Painter::kInk);
        p.Fill(S::Capsule({86, 46}, {72, 42}, 2.2f), Painter::kInk);
        p.Ink(S::Ellipse({64, 86}, 7, 9), C(0x4E342E), 2.2f);
        // The rectangle ends at y = 50, so only the forehead turns blue and the eyes keep their
        // colours.
        p.Fill(S::Intersect(S::Circle(kHead, 36), S::Rect(0, 0, 128, 50)), C(0x5C6BC0).WithAlpha(0.25f));
        p.Ink(Motifs::Drop({98, 52}, 6), C(0x81D4FA), 2.f);
        break;
    }
}

// Must run before the ears and face, which then cover its middle. The hair spans x = 20 to 108 and
// the face 28 to 100, so 8 units show on either side.
void HairBack(Painter& p, const Person& who) {
    if (who.style == Hair::Bun) {
        p.Ink(S::Union(S::Ellipse({64, 70}, 44, 42), S::Circle({64, 18}, 16)), who.hair);
    }
}

void HairFront(Painter& p, const Person& who) {
    // The radius is 2 more than the face's 36, so the hair covers the edge of the skull. The cut
    // at y = 44 keeps it clear of the eyes. Short and Spiky build on this shape; the other two
    // make their own.
    const Shape top = S::Intersect(S::Circle(kHead, 38), S::Rect(0, 0, 128, 44));
    switch (who.style) {
    case Hair::Short:
        p.Ink(S::Union(top, S::Ellipse({50, 42}, 20, 9)), who.hair, 2.5f);
        break;
    case Hair::Spiky: {
        Shape spikes = top;
        // Spikes stand at x = 36, 50, 64, 78 and 92. Their bases are 16 wide at a spacing of 14,
        // so neighbours overlap by 2, and the tips alternate between y = 14 and y = 20.
        for (int i = 0; i < 5; ++i) {
            const float x = 36.f + 14.f * static_cast<float>(i);
            spikes = S::Union(spikes, S::Polygon({{x - 8, 32}, {x + 2, 14.f + static_cast<float>(i % 2) * 6.f}, {x + 8, 32}}));
        }
        p.Ink(spikes, who.hair, 2.5f);
        break;
    }
    case Hair::Bald:
        // Only the band from y = 50 to 74 is kept, which leaves a strip of hair at each side and a
        // bare crown.
        p.Ink(S::Intersect(S::Ring(kHead, 37, 4), S::Rect(0, 50, 128, 74)), who.hair, 2.f);
        p.Shine(S::Ellipse({52, 36}, 10, 5), 0.35f);
        break;
    case Hair::Bun:
        // The lower edge of the polygon rises from y = 50 at the sides to 38 in the middle, which
        // gives a centre parting.
        p.Ink(S::Intersect(S::Circle(kHead, 38), S::Polygon({{20, 20}, {108, 20}, {108, 50}, {64, 38}, {20, 50}})), who.hair, 2.5f);
        break;
    }
}

// Paints one person from back to front: shoulders, back hair, ears, face, front hair, cap,
// features, glasses, mustache. With bust false the shoulders are left out, as the mood faces need.
void Head(Painter& p, const Person& who, Mood mood, bool bust) {
    // The ellipse tops out at y = 98, just where the chin ends (62 + 36). What lies below 128
    // falls outside the picture.
    if (bust) p.InkShaded(S::Ellipse({64, 132}, 50, 34), who.shirt);
    HairBack(p, who);
    p.Ink(S::Circle({27, 66}, 8), who.skin);
    p.Ink(S::Circle({101, 66}, 8), who.skin);
    p.InkShaded(S::Circle(kHead, 36), who.skin);
    HairFront(p, who);
    // The cap goes over the hair, but the outer tips of spiky hair still stick out: the tip at
    // {38, 14} is about 40 from the cap's centre, whose radius is 34.
    if (who.cap.a > 0.f) {
        p.Ink(S::Intersect(S::Circle({64, 44}, 34), S::Rect(0, 0, 128, 42)), who.cap, 2.5f);
        p.Ink(S::Box({82, 42}, {26, 5}, 4), who.cap.Darker(0.2f), 2.5f);
    }
    Expression(p, mood);
    if (who.glasses) {
        for (const float x : {50.f, 78.f}) p.Fill(S::Ring({x, 62}, 10, 1.8f), Painter::kInk);
        // The bridge runs from 50 + 10 to 78 - 10, from rim to rim. Change it together with the
        // lens radius.
        p.Fill(S::Capsule({60, 60}, {68, 60}, 1.5f), Painter::kInk);
    }
    if (who.mustache) p.Ink(S::Union(S::Ellipse({55, 76}, 11, 5), S::Ellipse({73, 76}, 11, 5)), who.hair, 2.f);
    // Lips for the Bun style. In the Happy mood the open mouth takes this place, and alpha 0 then
    // leaves the picture as it was.
    if (who.style == Hair::Bun) p.Fill(S::Ellipse({64, 92}, 7, 2.5f), C(0xD81B60).WithAlpha(mood == Mood::Happy ? 0.f : 0.8f));
}

// The colours are in the order skin, hair, shirt, cap, with the style after the hair. A new row
// yields five sprites in AddTo: a bust and four moods.
const Person kPeople[] = {
    {"Skin_Timmy_0", C(0xFFCC99), C(0x6D4C41), Hair::Spiky, C(0x42A5F5), kNone, false, false},
    {"Skin_Timmy_1", C(0xFFCC99), C(0x212121), Hair::Short, C(0xE53935), C(0xE53935), false, false},
    {"Skin_Timmy_2", C(0xF1C27D), C(0xFBC02D), Hair::Spiky, C(0x66BB6A), kNone, true, false},
    {"Skin_Timmy_3", C(0xE0AC69), C(0x3E2723), Hair::Short, C(0xFFA726), C(0x1E88E5), false, false},
    {"Skin_Timmy_4", C(0xFFCC99), C(0xD84315), Hair::Spiky, C(0x8E24AA), kNone, false, false},
    {"Skin_Timmy_5", C(0xC68642), C(0x212121), Hair::Spiky, C(0xFDD835), C(0x43A047), false, false},
    {"Skin_Timmy_6", C(0xFFCC99), C(0x8D6E63), Hair::Short, C(0x26A69A), kNone, true, false},
    {"Skin_Timmy_7", C(0xF1C27D), C(0x212121), Hair::Short, C(0x5C6BC0), C(0xFF7043), true, false},
    {"Skin_Timmy_8", C(0xFFCC99), C(0xFFF176), Hair::Short, C(0xEC407A), C(0x212121), false, false},
    {"Skin_Timmy_9", C(0x8D5524), C(0x212121), Hair::Short, C(0xFFFFFF), kNone, false, false},
    {"Skin_Timmy_10", C(0xFFCC99), C(0x90A4AE), Hair::Spiky, C(0x212121), C(0xFFD600), true, false},
    {"Skin_Boss_0", C(0xE0AC69), C(0x4E342E), Hair::Bald, C(0x546E7A), kNone, false, true},
    {"Skin_Ba_Beo", C(0xFFCC99), C(0x6A1B9A), Hair::Bun, C(0xF06292), kNone, false, false},
};

// The guard dog: a bulldog's broad head, jowls and ears.
void Bulldog(Painter& p, Mood mood, bool bust) {
    if (bust) p.InkShaded(S::Ellipse({64, 132}, 50, 34), C(0xA1887F));
    // Ears come before the head, which hides their inner parts.
    p.Ink(S::Rotate(S::Ellipse({28, 40}, 12, 18), {28, 40}, -30), C(0x6D4C41));
    p.Ink(S::Rotate(S::Ellipse({100, 40}, 12, 18), {100, 40}, 30), C(0x6D4C41));
    p.InkShaded(S::Ellipse({64, 66}, 42, 38), C(0xBCAAA4));
    p.Ink(S::Ellipse({64, 86}, 30, 18), C(0xEFEBE9), 2.f);
    // Follows the pale muzzle, which would otherwise cover the mouth, and precedes the nose and
    // teeth, which lie over it.
    Expression(p, mood);
    p.Ink(S::Ellipse({64, 74}, 9, 6), Painter::kInk, 1.f);
    p.Ink(S::Polygon({{50, 96}, {54, 86}, {58, 96}}), Painter::kWhite, 1.f);
    p.Ink(S::Polygon({{70, 96}, {74, 86}, {78, 96}}), Painter::kWhite, 1.f);
    p.Ink(S::Rect(40, 104, 88, 112, 3), C(0xE53935), 2.f);
}

void Cat(Painter& p) {
    // The factor s mirrors a part about x = 64: the outer ear corners land at 24 and 104.
    for (const float s : {-1.f, 1.f}) p.Ink(S::Polygon({{64 + s * 40, 20}, {64 + s * 14, 36}, {64 + s * 40, 56}}), C(0xFB8C00));
    p.InkShaded(S::Ellipse({64, 70}, 42, 36), C(0xFFA726));
    for (const float s : {-1.f, 1.f}) p.Fill(S::Rect(64 + s * 8 - 3, 36, 64 + s * 8 + 3, 50, 2), C(0xE65100));
    Expression(p, Mood::Idle);
    p.Ink(S::Polygon({{58, 74}, {70, 74}, {64, 80}}), C(0xF48FB1), 1.5f);
    // The upper whisker rises from y = 80 to 76, and the lower stays level at 86.
    for (const float s : {-1.f, 1.f})
        for (int i = 0; i < 2; ++i) p.Fill(S::Capsule({64 + s * 18, 80.f + 6.f * static_cast<float>(i)}, {64 + s * 44, 76.f + 10.f * static_cast<float>(i)}, 1.2f), Painter::kInk);
}

// The head is centred at x = 60 instead of 64, so the eyes are placed 16 either side of that and
// Expression is not used.
void Parrot(Painter& p) {
    p.InkShaded(S::Circle({60, 64}, 42), C(0x43A047));
    p.Ink(S::Polygon({{40, 22}, {56, 4}, {62, 26}}), C(0xE53935));
    p.Fill(S::Ellipse({60, 96}, 24, 10), C(0xFFEB3B).WithAlpha(0.8f));
    for (const float x : {44.f, 76.f}) {
        p.Ink(S::Circle({x, 54}, 9), Painter::kWhite, 2.f);
        p.Fill(S::Circle({x, 55}, 4), Painter::kInk);
    }
    p.Ink(S::Union(S::Polygon({{48, 66}, {84, 64}, {96, 84}, {70, 94}}), S::Circle({72, 72}, 10)), C(0xFFB300));
    p.Fill(S::Capsule({56, 74}, {88, 76}, 1.5f), Painter::kInk);
}

void Monkey(Painter& p) {
    for (const float x : {22.f, 106.f}) p.Ink(S::Circle({x, 60}, 14), C(0x8D6E63));
    p.InkShaded(S::Circle({64, 62}, 40), C(0x8D6E63));
    // The union merges two eye patches and a muzzle into one pale area, on which Expression then
    // draws.
    p.Ink(S::Union(S::Circle({52, 60}, 16), S::Union(S::Circle({76, 60}, 16), S::Ellipse({64, 84}, 26, 16))), C(0xFFE0B2), 0.f);
    Expression(p, Mood::Happy);
    p.Fill(S::Circle({60, 76}, 2), Painter::kInk);
    p.Fill(S::Circle({68, 76}, 2), Painter::kInk);
}

void Pig(Painter& p) {
    for (const float s : {-1.f, 1.f}) p.Ink(S::Polygon({{64 + s * 40, 22}, {64 + s * 18, 32}, {64 + s * 36, 48}}), C(0xF48FB1));
    p.InkShaded(S::Ellipse({64, 66}, 44, 38), C(0xF8BBD0));
    for (const float x : {48.f, 80.f}) p.Fill(S::Ellipse({x, 54}, 4.5f, 6), Painter::kInk);
    p.Ink(S::Ellipse({64, 80}, 17, 12), C(0xF48FB1), 2.5f);
    for (const float x : {58.f, 70.f}) p.Fill(S::Ellipse({x, 80}, 3, 5), C(0xAD1457));
}

void Bird(Painter& p, Color feathers, Color comb, float size) {
    // Only the body and the height of the comb follow size. At 0.85 the radius is 32.3, while eyes
    // and beak stay as they are and so look larger on the chick.
    const float r = 38.f * size;
    if (comb.a > 0.f)
        for (int i = 0; i < 3; ++i) p.Ink(S::Circle({54.f + 10.f * static_cast<float>(i), 64 - r + 2}, 7), comb, 2.f);
    p.InkShaded(S::Circle({64, 66}, r), feathers);
    for (const float x : {50.f, 78.f}) p.Fill(S::Ellipse({x, 60}, 4.5f, 6), Painter::kInk);
    p.Ink(S::Polygon({{54, 72}, {74, 72}, {64, 86}}), C(0xFF9800), 2.f);
    if (comb.a > 0.f) p.Ink(S::Ellipse({64, 92}, 5, 7), comb, 1.5f);
}

void Duck(Painter& p) {
    p.InkShaded(S::Circle({64, 62}, 40), C(0xFAFAFA));
    for (const float x : {48.f, 80.f}) p.Fill(S::Ellipse({x, 54}, 4.5f, 6), Painter::kInk);
    p.Ink(S::Ellipse({64, 80}, 26, 11), C(0xFF9800), 2.5f);
    p.Fill(S::Capsule({42, 80}, {86, 80}, 1.2f), C(0xE65100));
    p.Ink(S::Union(S::Ellipse({84, 26}, 6, 10), S::Ellipse({76, 24}, 5, 8)), C(0xFAFAFA), 2.f);
}

void Rabbit(Painter& p) {
    for (const float s : {-1.f, 1.f}) {
        // The ear and its pink inside turn about the same pivot, so they stay aligned. Their roots
        // reach below y = 42, where the head painted afterwards covers them.
        p.Ink(S::Rotate(S::Ellipse({64 + s * 18, 26}, 10, 26), {64 + s * 18, 48}, s * 10), C(0xECEFF1));
        p.Fill(S::Rotate(S::Ellipse({64 + s * 18, 28}, 5, 18), {64 + s * 18, 48}, s * 10), C(0xF8BBD0));
    }
    p.InkShaded(S::Ellipse({64, 76}, 38, 34), C(0xECEFF1));
    for (const float x : {50.f, 78.f}) p.Fill(S::Ellipse({x, 72}, 4.5f, 6), Painter::kInk);
    p.Ink(S::Ellipse({64, 86}, 5, 4), C(0xF06292), 1.5f);
    p.Ink(S::Union(S::Rect(58, 92, 64, 102, 1), S::Rect(64, 92, 70, 102, 1)), Painter::kWhite, 1.5f);
}

}  // namespace

void CharacterArt::AddTo(SpriteList& list) {
    for (const Person& who : kPeople) {
        // Capturing by value gives the lambda its own person, independent of the loop variable.
        // The bust under "Items" is shown Happy; the "Emotions" sprites have no shoulders.
        AddSprite(list, "Items", who.id, [who](Painter& p) { Head(p, who, Mood::Happy, true); });
        for (const auto& [mood, name] : kMoods)
            AddSprite(list, "Emotions", std::string(who.id) + "_" + name, [who, mood](Painter& p) { Head(p, who, mood, false); });
    }
    AddSprite(list, "Items", "Skin_BullDog_0", [](Painter& p) { Bulldog(p, Mood::Idle, true); });
    for (const auto& [mood, name] : kMoods)
        AddSprite(list, "Emotions", std::string("Skin_BullDog_0_") + name, [mood](Painter& p) { Bulldog(p, mood, false); });
    // The animals get an "Items" sprite only, without mood faces.
    AddSprite(list, "Items", "Skin_Player_Cat", Cat);
    AddSprite(list, "Items", "Skin_Player_Parrot", Parrot);
    AddSprite(list, "Items", "Skin_Player_Monkey", Monkey);
    AddSprite(list, "Items", "Skin_Player_Pig", Pig);
    AddSprite(list, "Items", "Skin_Player_Chicken", [](Painter& p) { Bird(p, C(0xFAFAFA), C(0xE53935), 1.f); });
    AddSprite(list, "Items", "Skin_Player_Chick", [](Painter& p) { Bird(p, C(0xFFEE58), kNone, 0.85f); });
    AddSprite(list, "Items", "Skin_Player_Duck", Duck);
    AddSprite(list, "Items", "Skin_Player_Rabbit", Rabbit);
}

}  // namespace spritegen
