/*
 * Produces a repeatable random stream from a single 64-bit state. The other draws are built on
 * NextBits, which steps the state by a constant and scrambles a copy of it. Equal seeds give equal
 * results only if the calls also come in the same order.
 */
#include "tools/synth/SynthRandom.h"

namespace synth {

SynthRandom::SynthRandom(uint64_t seed) : state(seed) {}

SynthRandom SynthRandom::FromName(std::string_view name) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return SynthRandom(hash);
}

uint64_t SynthRandom::NextBits() {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, a double's full precision, and divides by 2^53, so the largest result
// stays just below 1.
double SynthRandom::Unit() { return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0); }

double SynthRandom::Signed() { return 2.0 * Unit() - 1.0; }

double SynthRandom::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

int SynthRandom::RangeInt(int lo, int hiExclusive) {
    // An empty range returns without using up a draw.
    if (hiExclusive <= lo) {
        return lo;
    }
    const auto span = static_cast<uint64_t>(hiExclusive - lo);
    return lo + static_cast<int>(NextBits() % span);
}

bool SynthRandom::Chance(double probability) { return Unit() < probability; }

}  // namespace synth
