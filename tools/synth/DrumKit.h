#pragma once
#include "tools/synth/AudioBuffer.h"
#include "tools/synth/SynthRandom.h"

namespace synth {

enum class Drum { Kick, Snare, ClosedHat, OpenHat, Clap, Shaker };

// The music's percussion: each hit is a short synthesised event mixed in at a time. The kit has a
// "tone" setting so tracks can sound a little different (tighter or boomier) from one another.
class DrumKit {
public:
    explicit DrumKit(double tone);

    void Hit(AudioBuffer& buffer, SynthRandom& rng, Drum drum, double start, double gain) const;

private:
    double tone;
};

}  // namespace synth
