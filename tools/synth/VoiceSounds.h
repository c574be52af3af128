#pragma once
#include "tools/synth/AudioBuffer.h"
#include "tools/synth/SynthRandom.h"

// The characters' voices, made with the formant voice: the player's cry when caught and his
// cheer, laughs, the victim's angry shout and surprise, sobbing and snoring.
namespace synth::voice {

[[nodiscard]] AudioBuffer CaughtCry(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer Yes(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer Laugh(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer AngryShout(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer SurpriseYelp(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer CrySob(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer Snore(SynthRandom& rng, int variant);

}  // namespace synth::voice
