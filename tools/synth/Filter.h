#pragma once

namespace synth {

enum class FilterMode { LowPass, BandPass, HighPass };

// A state-variable filter (trapezoidal form) that stays stable while its cutoff moves every
// sample, which the sweeps, squelches and vowel formants rely on.
class Filter {
public:
    Filter(FilterMode mode, int sampleRate, double cutoffHz, double resonanceQ = 0.707);

    void SetCutoff(double cutoffHz);
    void SetResonance(double resonanceQ);
    [[nodiscard]] double Process(double input);

private:
    void UpdateCoefficients();

    FilterMode mode;
    double sampleRate;
    double cutoff;
    double q;
    double g = 0.0;
    double k = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    double ic1 = 0.0;
    double ic2 = 0.0;
};

}  // namespace synth
