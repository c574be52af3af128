/*
 * Computes pattern values from the arguments alone, with no stored state. Hash gives each lattice
 * point a value, Noise blends four of them, and Fractal layers two Noise calls. Groove works
 * separately, from distance to a line.
 */
#include "tools/texgen/TexturePattern.h"

#include <algorithm>
#include <cmath>

namespace texgen {

float TexturePattern::Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so both 0 and 1 can occur.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float TexturePattern::Noise(float x, float y, int size, int cells, uint32_t seed) {
    const float cell = static_cast<float>(size) / static_cast<float>(cells);
    const float fx = x / cell, fy = y / cell;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    // Zero slope at both cell ends hides creases along lattice lines.
    const float sx = tx * tx * (3.f - 2.f * tx), sy = ty * ty * (3.f - 2.f * ty);
    // Lattice points wrap at `cells`, which is what makes the noise repeat over the texture.
    const auto at = [&](int i, int j) { return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

float TexturePattern::Fractal(float x, float y, int size, int cells, uint32_t seed) {
    // Whole-number doubling of `cells` keeps the wrap; weights summing to 1 keep the range.
    return Noise(x, y, size, cells, seed) * 0.65f + Noise(x, y, size, cells * 2, seed + 1u) * 0.35f;
}

float TexturePattern::Groove(float v, float period, float half) {
    const float d = std::fabs(v - std::round(v / period) * period);
    // With `half` 0.6, d = 0.1 gives 1, 0.6 gives 0.5 and 1.1 gives 0.
    return std::clamp(half + 0.5f - d, 0.f, 1.f);
}

}  // namespace texgen
