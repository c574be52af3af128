/*
 * Filters one sample at a time, deriving coefficients from cutoff and resonance and carrying two
 * state values between calls, so each signal needs its own Filter.
 */
#include "tools/synth/Filter.h"

#include "tools/synth/SynthMath.h"

namespace synth {

Filter::Filter(FilterMode mode, int sampleRate, double cutoffHz, double resonanceQ)
    : mode(mode), sampleRate(static_cast<double>(sampleRate)), cutoff(cutoffHz), q(resonanceQ) {
    UpdateCoefficients();
}

void Filter::SetCutoff(double cutoffHz) {
    cutoff = cutoffHz;
    UpdateCoefficients();
}

void Filter::SetResonance(double resonanceQ) {
    q = resonanceQ;
    UpdateCoefficients();
}

// Leaves ic1 and ic2 alone, so a sweep continues from the current signal without a restart. Must
// run after any change to cutoff or q.
void Filter::UpdateCoefficients() {
    // Keep the cutoff clear of Nyquist, where the prewarped gain blows up.
    const double fc = math::Clamp(cutoff, 10.0, sampleRate * 0.45);
    g = math::Tan(math::kPi * fc / sampleRate);
    k = 1.0 / math::Clamp(q, 0.1, 40.0);
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

double Filter::Process(double input) {
    const double v3 = input - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    switch (mode) {
        case FilterMode::LowPass:
            return v2;
        case FilterMode::BandPass:
            // The band-pass output is not normalised: its gain at the cutoff is about q.
            return v1;
        case FilterMode::HighPass:
            return input - k * v1 - v2;
    }
    return v2;
}

}  // namespace synth
