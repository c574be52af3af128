/*
 * Generates a waveform one sample at a time from a phase measured in turns. Next converts the
 * frequency into a step per sample, shapes the current phase and only then advances, so the first
 * sample lies at startPhase. The jumps in saw and pulse shapes are smoothed by PolyBlep, whose
 * width follows that same step.
 */
#include "tools/synth/Oscillator.h"

#include <cmath>

#include "tools/synth/SynthMath.h"

namespace synth {

namespace {

// Polynomial correction of a unit step at phase 0, spread over one sample either side.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double Wrap(double t) { return t - std::floor(t); }

double PulseWave(double t, double dt, double width) {
    const double naive = t < width ? 1.0 : -1.0;
    // The falling edge is shifted to phase 0 to reuse the correction: with width 0.25, t = 0.25
    // gives Wrap(1.0) = 0.
    return naive + PolyBlep(t, dt) - PolyBlep(Wrap(t + 1.0 - width), dt);
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, int sampleRate, double startPhase)
    : waveform(waveform), sampleRate(static_cast<double>(sampleRate)), phase(Wrap(startPhase)) {}

double Oscillator::Next(double frequencyHz) {
    // A negative frequency becomes 0 and holds the phase; the upper limit keeps each step below
    // half a cycle.
    const double dt = math::Clamp(frequencyHz / sampleRate, 0.0, 0.49);
    const double value = Shape(dt);
    phase = Wrap(phase + dt);
    return value;
}

double Oscillator::Shape(double dt) const {
    switch (waveform) {
        case Waveform::Sine:
            return math::SinTurns(phase);
        case Waveform::Triangle:
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Waveform::Saw:
            return 2.0 * phase - 1.0 - (dt > 0.0 ? PolyBlep(phase, dt) : 0.0);
        case Waveform::Square:
            return dt > 0.0 ? PulseWave(phase, dt, 0.5) : (phase < 0.5 ? 1.0 : -1.0);
        case Waveform::Pulse25:
            return dt > 0.0 ? PulseWave(phase, dt, 0.25) : (phase < 0.25 ? 1.0 : -1.0);
    }
    return 0.0;
}

}  // namespace synth
