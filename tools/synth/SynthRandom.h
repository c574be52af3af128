#pragma once
#include <cstdint>
#include <string_view>

namespace synth {

// A small seeded generator (SplitMix64) for noise and for the composer's choices. Its sequence is
// fixed by the seed alone, unlike the standard distributions whose output varies by library.
class SynthRandom {
public:
    explicit SynthRandom(uint64_t seed);
    // Seed derived from a text (FNV-1a), so every clip's noise depends only on its own name.
    [[nodiscard]] static SynthRandom FromName(std::string_view name);

    [[nodiscard]] uint64_t NextBits();
    // Uniform in [0, 1).
    [[nodiscard]] double Unit();
    // Uniform in [-1, 1).
    [[nodiscard]] double Signed();
    [[nodiscard]] double Range(double lo, double hi);
    // Integer in [lo, hiExclusive); lo when the range is empty.
    [[nodiscard]] int RangeInt(int lo, int hiExclusive);
    [[nodiscard]] bool Chance(double probability);

private:
    uint64_t state;
};

}  // namespace synth
