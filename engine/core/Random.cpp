#include "engine/core/Random.h"

#include "engine/core/EngineServices.h"

namespace eng {
namespace {

// The current App's generator and the seed it was started from.
struct RandomState {
    uint32_t seed = 12345u;
    std::mt19937 engine{12345u};
};

RandomState& State() { return EngineServices::Current().Get<RandomState>(); }

}  // namespace

std::mt19937& Random::Engine() { return State().engine; }

void Random::InitState(uint32_t seed) {
    State().seed = seed;
    State().engine.seed(seed);
}

uint32_t Random::Seed() { return State().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with a std distribution so the sequence is the same on every
    // standard library.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t draw = (static_cast<uint64_t>(Engine()()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw));
}

float Random::Value() { return static_cast<float>(Engine()() / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace eng
