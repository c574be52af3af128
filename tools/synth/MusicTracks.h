#pragma once
#include "tools/synth/AudioBuffer.h"
#include "tools/synth/SynthRandom.h"

// The game's music: the menu, the level intro, the main level loop, the chase when the victim
// loses his temper, and three stages of rising tempo for the survival mode.
namespace synth::music {

[[nodiscard]] AudioBuffer MainMenu(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer LevelBegin(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer LevelMain(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer Angry(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer SurvivalStage1(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer SurvivalStage2(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer SurvivalStage3(SynthRandom& rng, int variant);

}  // namespace synth::music
