#pragma once
#include <cstdint>

namespace texgen {

// Seamless pattern helpers: every function of (x, y) here repeats over the texture's own size, so
// a surface tiled with it shows no seams. Values are lightness factors around 1: the material's
// colour tints the texture, so one greyish pattern serves every colour of a floor or wall look.
class TexturePattern {
public:
    // A hash of integer lattice points in 0..1; the same inputs give the same value everywhere.
    [[nodiscard]] static float Hash(int x, int y, uint32_t seed);
    // Smooth value noise in 0..1 with `cells` lattice cells across `size` pixels, wrapping at the edge.
    [[nodiscard]] static float Noise(float x, float y, int size, int cells, uint32_t seed);
    // Two octaves of Noise, in 0..1.
    [[nodiscard]] static float Fractal(float x, float y, int size, int cells, uint32_t seed);
    // 1 inside a groove of half-width `half` around every multiple of `period`, fading out over one pixel.
    [[nodiscard]] static float Groove(float v, float period, float half);
};

}  // namespace texgen
