#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one shared seeded generator. Game logic draws every random number from here, so a headless
// run with the same seed replays frame for frame.
class Random {
public:
    static void InitState(uint32_t seed);
    [[nodiscard]] static uint32_t Seed();

    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    [[nodiscard]] static float Value();

private:
    static std::mt19937& Engine();
};

}  // namespace eng
