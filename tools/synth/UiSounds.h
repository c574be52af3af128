#pragma once
#include "tools/synth/AudioBuffer.h"
#include "tools/synth/SynthRandom.h"

// Sounds of the menus and popups: clicks, popup whooshes, the unlock shimmer and the end-of-level
// jingles. Each recipe renders one variant of its clip.
namespace synth::ui {

[[nodiscard]] AudioBuffer ButtonClick(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer ButtonClose(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer StarClick(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer OpenPopup(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer UnlockSkin(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer GameWin(SynthRandom& rng, int variant);
[[nodiscard]] AudioBuffer GameLose(SynthRandom& rng, int variant);

}  // namespace synth::ui
