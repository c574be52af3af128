#pragma once
#include "tools/synth/AudioBuffer.h"
#include "tools/synth/SynthRandom.h"

// The animals of the house: the guard dog and the player's pets (cat, parrot, monkey).
namespace synth::creature {

[[nodiscard]] AudioBuffer DogBark(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer DogGrowl(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer DogWhimper(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer CatMeow(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer CatHiss(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer ParrotSquawk(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer MonkeyChatter(SynthRandom& rng, int variant);

}  // namespace synth::creature
