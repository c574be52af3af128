#pragma once

namespace synth {

// Amplitude shape of a note or a hit: linear attack, exponential decay towards the sustain level
// while the gate is held, exponential release after it. Times are in seconds.
class Envelope {
public:
    Envelope(double attack, double decay, double sustain, double release);
    // A percussive shape: no sustain, the decay is the whole tail.
    [[nodiscard]] static Envelope Percussive(double attack, double decay);

    // Level in [0, 1] at time `t` after note-on, for a note held `gateSeconds`.
    [[nodiscard]] double At(double t, double gateSeconds) const;
    // Time after which the note is inaudible (under -60 dB).
    [[nodiscard]] double Tail(double gateSeconds) const;

private:
    [[nodiscard]] double Held(double t) const;

    double attack;
    double decay;
    double sustain;
    double release;
};

}  // namespace synth
