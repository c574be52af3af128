#pragma once

namespace synth {

enum class Waveform { Sine, Triangle, Saw, Square, Pulse25 };

// A phase-accumulating oscillator whose frequency may change every sample (sweeps, vibrato).
// Saw and pulse shapes are band-limited at their edges (PolyBLEP) so high notes do not alias
// into a metallic whine at our low sample rate.
class Oscillator {
public:
    Oscillator(Waveform waveform, int sampleRate, double startPhase = 0.0);

    // The next sample in [-1, 1] at `frequencyHz`, then advances the phase.
    [[nodiscard]] double Next(double frequencyHz);
    [[nodiscard]] double Phase() const { return phase; }

private:
    [[nodiscard]] double Shape(double dt) const;

    Waveform waveform;
    double sampleRate;
    double phase;
};

}  // namespace synth
