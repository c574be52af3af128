#pragma once
#include <string_view>

#include "tools/spritegen/Painter.h"

namespace spritegen {

// Drawn parts more than one picture shares: a hand, a bottle, a face, the video mark.
class Motifs {
public:
    // An open hand, palm towards the viewer, fingers up; `s` scales the 1.0 size (about 60 px).
    static void Hand(Painter& p, Vec2 centre, float s, Color skin);
    static void Bottle(Painter& p, Vec2 centre, Color glass, Color label, std::string_view text);
    // A falling drop with its tip up.
    [[nodiscard]] static Shape Drop(Vec2 centre, float radius);
    // The red play mark in the top-right corner of things earned by watching a video.
    static void PlayBadge(Painter& p);
    // A filled play triangle.
    [[nodiscard]] static Shape Play(Vec2 centre, float size);
    // Short motion lines to the left of a moving thing.
    static void SpeedLines(Painter& p, Vec2 from, float length, Color color);

    // Furniture that several pictures build on.
    static void Bookshelf(Painter& p, Color wood);
    static void Bed(Painter& p, Color blanket);
    static void TrashCan(Painter& p, Color body);
    static void Wardrobe(Painter& p, Color wood, bool ajar);
    // A pair of eyes peering out of the dark.
    static void PeekingEyes(Painter& p, Vec2 centre);
    static void Sparkle(Painter& p, Vec2 centre, float size);

    Motifs() = delete;
};

}  // namespace spritegen
