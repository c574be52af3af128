/*
 * Reduces a clip to a few short lists of numbers and measures how far apart two such lists lie. Of
 * runs three independent passes over the samples, for spectrum, loudness shape and rhythm, and
 * each fills its own fields, so their order does not matter. Distance adds the root-mean-square
 * differences of those lists to a term for the clip lengths. Each pass gives lists of a fixed size
 * even for very short clips, which is what allows fingerprints to be compared entry by entry.
 */
#include "tests/tools/synth/AudioFingerprint.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// At 22050 Hz a frame lasts about 46 ms.
constexpr std::size_t kFrame = 1024;

// Goertzel's recurrence gives the power at one frequency without a full transform, and hz need not
// fall on a transform bin. The result is not normalised, which is fine because ToDb only uses
// ratios.
double Goertzel(const std::vector<double>& frame, double hz, int rate) {
    const double c = 2.0 * std::cos(2.0 * kPi * hz / rate);
    double s1 = 0.0;
    double s2 = 0.0;
    for (const double x : frame) {
        const double s0 = x + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// Energies in dB, relative either to their sum or to the largest, floored at -60 dB.
std::vector<double> ToDb(const std::vector<double>& energy, bool relativeToSum) {
    // The tiny start value keeps silence from dividing by zero: with all energies 0 each ratio is
    // 1 and each entry 0 dB.
    double reference = 1e-12;
    for (const double e : energy) {
        reference = relativeToSum ? reference + e : std::max(reference, e);
    }
    std::vector<double> db;
    for (const double e : energy) {
        // Energies 3 and 1 give about -1.2 and -6.0 dB relative to their sum, but 0 and -4.8 dB
        // relative to the largest.
        db.push_back(std::max(-60.0, 10.0 * std::log10((e + 1e-12) / reference)));
    }
    return db;
}

// Walks by the length of a, so b must be at least as long.
double RmsDiff(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    }
    return a.empty() ? 0.0 : std::sqrt(sum / a.size());
}

// Scales 16-bit samples to the range from -1 up to just below 1.
double Sample(const synth::WavData& wav, std::size_t i) { return wav.samples[i] / 32768.0; }

}  // namespace

AudioFingerprint AudioFingerprint::Of(const synth::WavData& wav) {
    AudioFingerprint f;
    f.seconds = wav.Seconds();
    f.AddSpectrum(wav);
    f.AddShape(wav);
    f.AddRhythm(wav);
    return f;
}

double AudioFingerprint::Distance(const AudioFingerprint& a, const AudioFingerprint& b) {
    // Doubling the length costs about 6, as doubling an amplitude does in dB. With an empty clip
    // the term is dropped, since the logarithm would not be finite.
    const double lengths = a.seconds > 0.0 && b.seconds > 0.0 ? 20.0 * std::fabs(std::log10(a.seconds / b.seconds)) : 0.0;
    return RmsDiff(a.bandsDb, b.bandsDb) + RmsDiff(a.chromaDb, b.chromaDb) + RmsDiff(a.shapeDb, b.shapeDb) +
           RmsDiff(a.rhythm, b.rhythm) + lengths;
}

// Band and pitch-class energies summed over half-overlapping windowed frames of (at most) the
// first 6 s; each band sums several probe frequencies so noisy clips give steady estimates.
void AudioFingerprint::AddSpectrum(const synth::WavData& wav) {
    constexpr int kBands = 16;
    constexpr int kProbes = 6;
    std::vector<double> bands(kBands, 0.0);
    std::vector<double> chroma(12, 0.0);
    std::vector<double> frame(kFrame);
    const std::size_t usable = std::min<std::size_t>(wav.samples.size(), 6 * wav.sampleRate);
    // A clip shorter than one frame adds nothing, and both lists then come out flat at 0 dB.
    for (std::size_t from = 0; from + kFrame <= usable; from += kFrame / 2) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            // The Hann window fades the frame's ends to zero, so cutting the signal there does not
            // smear energy over the other probes.
            frame[i] = (0.5 - 0.5 * std::cos(2.0 * kPi * i / kFrame)) * Sample(wav, from + i);
        }
        for (int band = 0; band < kBands; ++band) {
            for (int probe = 0; probe < kProbes; ++probe) {
                // Probes are evenly spaced in pitch, not in Hz: each band spans a factor of
                // 100^(1/16), about 1.33. The very first probe lies near 81.9 Hz.
                const double hz = 80.0 * std::pow(100.0, (band + (probe + 0.5) / kProbes) / kBands);
                bands[band] += Goertzel(frame, hz, wav.sampleRate);
            }
        }
        for (int note = 48; note < 96; ++note) {  // C3 to B6
            // Note 69 is the A at 440 Hz; 69 % 12 = 9, so the As of all four octaves add up in
            // slot 9.
            chroma[note % 12] += Goertzel(frame, 440.0 * std::pow(2.0, (note - 69) / 12.0), wav.sampleRate);
        }
    }
    bandsDb = ToDb(bands, true);
    chromaDb = ToDb(chroma, true);
}

void AudioFingerprint::AddShape(const synth::WavData& wav) {
    constexpr std::size_t kSlices = 8;
    // At least one sample per slice, so the division below stays defined for clips of fewer than 8
    // samples.
    const std::size_t slice = std::max<std::size_t>(1, wav.samples.size() / kSlices);
    std::vector<double> energy(kSlices, 0.0);
    // Leaves out the remainder: 1003 samples make slices of 125, and sample 1000 would otherwise
    // land in a ninth slice.
    for (std::size_t i = 0; i < std::min(wav.samples.size(), kSlices * slice); ++i) {
        energy[i / slice] += Sample(wav, i) * Sample(wav, i);
    }
    shapeDb = ToDb(energy, false);
}

// Autocorrelation of the onset strength in 10 ms hops; peaks sit at the beat and its multiples.
// Clips shorter than two of the longest lags have no beat to speak of and keep a flat profile.
void AudioFingerprint::AddRhythm(const synth::WavData& wav) {
    constexpr std::size_t kMinLag = 20;
    constexpr std::size_t kMaxLag = 120;
    // Sized before the early return, so short clips still have the 100 entries that RmsDiff walks.
    rhythm.assign(kMaxLag - kMinLag, 0.0);
    const std::size_t hop = static_cast<std::size_t>(wav.sampleRate) / 100;
    const std::size_t hops = hop > 0 ? wav.samples.size() / hop : 0;
    if (hops < 2 * kMaxLag) {
        return;
    }
    std::vector<double> onset(hops, 0.0);
    double previous = 0.0;
    for (std::size_t k = 0; k < hops; ++k) {
        double sum = 0.0;
        for (std::size_t i = k * hop; i < (k + 1) * hop; ++i) {
            sum += std::fabs(Sample(wav, i));
        }
        // Only rises in loudness count as onsets; a fading note gives 0. The first hop is compared
        // with silence.
        onset[k] = std::max(0.0, sum - previous);
        previous = sum;
    }
    double mean = 0.0;
    for (const double o : onset) {
        mean += o / hops;
    }
    double zeroLag = 1e-12;
    for (const double o : onset) {
        zeroLag += (o - mean) * (o - mean);
    }
    for (std::size_t lag = kMinLag; lag < kMaxLag; ++lag) {
        double sum = 0.0;
        for (std::size_t k = 0; k + lag < hops; ++k) {
            sum += (onset[k] - mean) * (onset[k + lag] - mean);
        }
        // Dividing by the lag-zero energy makes the profile independent of loudness and keeps
        // entries within -10 to 10.
        rhythm[lag - kMinLag] = 10.0 * sum / zeroLag;  // scaled to weigh like a few dB
    }
}
