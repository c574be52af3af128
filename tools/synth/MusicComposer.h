#pragma once
#include <array>
#include <vector>

#include "tools/synth/AudioBuffer.h"
#include "tools/synth/DrumKit.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/SynthRandom.h"

namespace synth {

enum class BassPattern { Roots, Octaves, Walking, Pulse8, OomPah };
enum class DrumPattern { Bouncy, Groove, Driving, March, Polka };

// Everything that makes one track sound unlike another: tempo, key and mode, chords, the
// instruments and the groove. The notes themselves are chosen by the composer from the seed.
struct TrackStyle {
    double bpm = 120.0;
    int bars = 8;
    int rootNote = 60;  // the tonic, as a MIDI note in the lead's octave
    std::array<int, 7> scale{0, 2, 4, 5, 7, 9, 11};
    std::vector<int> progression{0, 4, 5, 3};  // chord root per bar as a scale degree; cycles
    Waveform leadWave = Waveform::Square;
    double leadCutoff = 3000.0;  // 0 leaves the lead unfiltered
    double leadDecay = 0.3;
    double leadSustain = 0.3;
    double leadGain = 0.2;
    double leadDensity = 0.6;  // chance of a new note on an off-beat eighth
    double leadVibrato = 0.0;  // semitones
    Waveform bassWave = Waveform::Saw;
    BassPattern bass = BassPattern::Roots;
    DrumPattern drums = DrumPattern::Groove;
    double drumTone = 0.5;
    bool pad = false;
    bool arpeggio = false;
};

// Writes a short looping track in 4/4: a bass line and chords follow the progression, a lead
// melody is drawn from the scale (chord tones on the strong beats, steps in between, phrases of
// four bars that repeat with a different ending), and drums keep the groove. The buffer loops, so
// the last bar runs seamlessly into the first.
class MusicComposer {
public:
    MusicComposer(TrackStyle style, uint64_t seed);

    [[nodiscard]] AudioBuffer Render();

private:
    [[nodiscard]] double Beat() const;
    [[nodiscard]] int ChordDegree(int bar) const;
    // Semitones above the tonic of a scale degree; degrees past 6 or below 0 change octave.
    [[nodiscard]] int Semitones(int degree) const;
    [[nodiscard]] double Hz(int degree, int octaveShift) const;
    [[nodiscard]] int NearestChordTone(int degree, int chordDegree) const;

    void AddLead(AudioBuffer& b) const;
    void AddLeadBar(AudioBuffer& b, int bar, int& degree) const;
    void AddBass(AudioBuffer& b) const;
    // The "pah" of an oom-pah bass: short chord stabs on the off beats.
    void AddOffbeatStabs(AudioBuffer& b, int bar) const;
    void AddPad(AudioBuffer& b) const;
    void AddArpeggio(AudioBuffer& b) const;
    void AddDrums(AudioBuffer& b, SynthRandom& rng) const;

    TrackStyle style;
    uint64_t seed;
    DrumKit kit;
};

}  // namespace synth
