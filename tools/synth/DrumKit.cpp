/*
 * Synthesises percussion hits straight into a caller's buffer, from a thump, filtered noise or
 * both. A hit leaves nothing behind in the kit, so hits overlap freely and one never cuts another
 * short. The caller's gain scales every layer, which keeps the balance inside a drum the same at
 * any loudness.
 */
#include "tools/synth/DrumKit.h"

#include "tools/synth/Voices.h"

namespace synth {

DrumKit::DrumKit(double tone) : tone(tone) {}

// Only Kick and Snare read tone. The other drums sound alike in every kit apart from their noise.
void DrumKit::Hit(AudioBuffer& buffer, SynthRandom& rng, Drum drum, double start, double gain) const {
    switch (drum) {
        case Drum::Kick:
            // With tone 0.5 the thump gets 53 and 0.27; a higher tone raises both. The 4 ms noise
            // burst below adds the click of the beater.
            AddThump(buffer, start, 48.0 + 10.0 * tone, 0.22 + 0.1 * tone, gain);
            AddNoise(buffer, rng, {.start = start, .duration = 0.004, .env = Envelope::Percussive(0.0005, 0.01),
                                   .mode = FilterMode::LowPass, .cutoffHz = 3000.0, .gain = gain * 0.3});
            break;
        case Drum::Snare:
            AddThump(buffer, start, 180.0 + 30.0 * tone, 0.06, gain * 0.5);
            AddNoise(buffer, rng, {.start = start, .duration = 0.05, .env = Envelope::Percussive(0.001, 0.14),
                                   .mode = FilterMode::BandPass, .cutoffHz = 2500.0 + 800.0 * tone, .q = 0.8,
                                   .gain = gain * 0.9});
            break;
        case Drum::ClosedHat:
            AddNoise(buffer, rng, {.start = start, .duration = 0.01, .env = Envelope::Percussive(0.0005, 0.04),
                                   .mode = FilterMode::HighPass, .cutoffHz = 7000.0, .gain = gain * 0.6});
            break;
        case Drum::OpenHat:
            AddNoise(buffer, rng, {.start = start, .duration = 0.08, .env = Envelope::Percussive(0.001, 0.25),
                                   .mode = FilterMode::HighPass, .cutoffHz = 6500.0, .gain = gain * 0.45});
            break;
        case Drum::Clap:
            // Three bursts at 0, 11 and 22 ms imitate several hands; the longer tail follows at 33
            // ms, keeping the same spacing.
            for (int burst = 0; burst < 3; ++burst) {
                AddNoise(buffer, rng,
                         {.start = start + 0.011 * burst, .duration = 0.006, .env = Envelope::Percussive(0.0005, 0.03),
                          .mode = FilterMode::BandPass, .cutoffHz = 1400.0, .q = 1.5, .gain = gain * 0.7});
            }
            AddNoise(buffer, rng, {.start = start + 0.033, .duration = 0.02, .env = Envelope::Percussive(0.001, 0.16),
                                   .mode = FilterMode::BandPass, .cutoffHz = 1300.0, .q = 1.2, .gain = gain * 0.6});
            break;
        case Drum::Shaker:
            // The slow 15 ms attack makes the shaker swell instead of strike.
            AddNoise(buffer, rng, {.start = start, .duration = 0.03, .env = Envelope(0.015, 0.04, 0.0, 0.04),
                                   .mode = FilterMode::BandPass, .cutoffHz = 5200.0, .q = 1.0, .gain = gain * 0.35});
            break;
    }
}

}  // namespace synth
