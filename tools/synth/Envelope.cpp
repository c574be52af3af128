/*
 * Computes a note's loudness from the time since note-on and the gate length, without stored
 * progress, so it can be asked for any moment in any order.
 */
#include "tools/synth/Envelope.h"

#include <algorithm>

#include "tools/synth/SynthMath.h"

namespace synth {

namespace {
// Time constants are given as the time to fall by 60 dB (ln 1000 = 6.9).
constexpr double kSixtyDb = 6.907755278982137;
}  // namespace

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack(attack), decay(decay), sustain(sustain), release(release) {}

// Release equals decay, so a gate that ends after the attack leaves no kink in the fall.
Envelope Envelope::Percussive(double attack, double decay) { return Envelope(attack, decay, 0.0, decay); }

double Envelope::Held(double t) const {
    if (t < 0.0) {
        return 0.0;
    }
    if (t < attack) {
        return t / attack;
    }
    const double sinceAttack = t - attack;
    return sustain + (1.0 - sustain) * math::Exp(-kSixtyDb * sinceAttack / decay);
}

double Envelope::At(double t, double gateSeconds) const {
    if (t < gateSeconds) {
        return Held(t);
    }
    // Release starts from the level actually reached, even if the gate ends mid-attack.
    const double level = Held(gateSeconds);
    return level * math::Exp(-kSixtyDb * (t - gateSeconds) / release);
}

double Envelope::Tail(double gateSeconds) const {
    return sustain > 0.0 ? gateSeconds + release : std::max(gateSeconds, attack + decay) + release;
}

}  // namespace synth
