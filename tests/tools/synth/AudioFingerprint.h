#pragma once
#include <vector>

#include "tools/synth/WavFile.h"

// What a listener tells clips apart by, reduced to numbers so tests can say "these two sound
// alike": how the energy spreads over 16 bands from 80 Hz to 8 kHz, which of the twelve pitch
// classes ring (the key of a tune, the note of a beep), how the loudness moves over 8 slices of
// the clip, the beat (how onsets repeat over lags of 0.2 to 1.2 s, for clips long enough to have
// one) and the length. Levels are relative to the clip's own total, so a louder copy still matches.
class AudioFingerprint {
public:
    [[nodiscard]] static AudioFingerprint Of(const synth::WavData& wav);
    // Roughly in dB: 0 for the same sound, small for a re-seeded copy of one recipe.
    [[nodiscard]] static double Distance(const AudioFingerprint& a, const AudioFingerprint& b);

private:
    void AddSpectrum(const synth::WavData& wav);
    void AddShape(const synth::WavData& wav);
    void AddRhythm(const synth::WavData& wav);

    std::vector<double> bandsDb;
    std::vector<double> chromaDb;
    std::vector<double> shapeDb;
    std::vector<double> rhythm;
    double seconds = 0.0;
};
