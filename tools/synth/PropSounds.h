#pragma once
#include "tools/synth/AudioBuffer.h"
#include "tools/synth/SynthRandom.h"

// The house and its prank targets: glue, doors, the security cameras, water, cake, springs and
// the other traps that go off when the victim touches them.
namespace synth::prop {

[[nodiscard]] AudioBuffer GlueSquelch(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer DoorCreak(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer DoorClose(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer CameraAlarm(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer CameraDisable(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer CameraShutter(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer WaterSplash(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer ToiletFlush(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer CakeSplat(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer ElectricZap(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer TrapSpring(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer WhoopeeCushion(SynthRandom& rng, int variant);

}  // namespace synth::prop
