#pragma once
#include "tools/synth/AudioBuffer.h"
#include "tools/synth/SynthRandom.h"

// What the characters do: the catch sting, the victim's steaming rage, setting a trap, steps,
// punches, repairs, picking up a tool and slipping into a hiding place.
namespace synth::action {

[[nodiscard]] AudioBuffer CatchSting(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer SteamRage(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer SetupTrap(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer Footstep(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer PawStep(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer Punch(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer HammerFix(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer ToolPick(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer HideRustle(SynthRandom& rng, int variant);

}  // namespace synth::action
