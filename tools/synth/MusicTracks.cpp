/*
 * Renders the music by describing each track as data and leaving the note choices to
 * MusicComposer. A public function fills a TrackStyle with tempo, root, scale, progression and
 * instrument settings, then passes it with the caller's generator to Compose, which builds a
 * composer and renders at once. Nothing is kept between calls here, so the generator is the one
 * thing that changes. The variant argument is ignored throughout.
 */
#include "tools/synth/MusicTracks.h"

#include "tools/synth/MusicComposer.h"

namespace synth::music {

namespace {

// Steps in semitones above the root, rising within one octave; 12 is left out because it is the
// root again. Over a root of 72, the third entry, 4, lands on note 76.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
// Differs from kMinor in the sixth step alone, 9 instead of 8.
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kMixolydian{0, 2, 4, 5, 7, 9, 10};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
// kMinor with its last step raised from 10 to 11, one semitone below the octave.
constexpr std::array<int, 7> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
// The jump from 1 to 4 is three semitones wide, which gives the scale its exotic colour.
constexpr std::array<int, 7> kPhrygianDominant{0, 1, 4, 5, 7, 8, 10};

// Takes exactly one 64-bit draw from rng as the composer's seed. The composer gets the value, not
// the generator, so the caller's sequence moves on by one step however many notes are chosen.
AudioBuffer Compose(TrackStyle style, SynthRandom& rng) {
    return MusicComposer(std::move(style), rng.NextBits()).Render();
}

}  // namespace

// Designated initialisers must follow the order of TrackStyle's declaration. A field not named,
// such as bars here, keeps its default.
AudioBuffer MainMenu(SynthRandom& rng, int /*variant*/) {
    // Relaxed and friendly: a flute-like lead over a walking bass.
    return Compose({.bpm = 104.0, .rootNote = 72, .scale = kMajor, .progression = {0, 4, 5, 3},
                    .leadWave = Waveform::Triangle, .leadCutoff = 0.0, .leadDecay = 0.6, .leadSustain = 0.5,
                    .leadGain = 0.3, .leadDensity = 0.45, .leadVibrato = 0.15, .bassWave = Waveform::Triangle,
                    .bass = BassPattern::Walking, .drums = DrumPattern::Bouncy, .drumTone = 0.3, .pad = true},
                   rng);
}

// The one style that sets bars itself; its progression has four entries to match.
AudioBuffer LevelBegin(SynthRandom& rng, int /*variant*/) {
    // A bright four-bar "get ready" before the main loop takes over.
    return Compose({.bpm = 120.0, .bars = 4, .rootNote = 70, .scale = kMajor, .progression = {0, 3, 4, 4},
                    .leadWave = Waveform::Pulse25, .leadCutoff = 3500.0, .leadDecay = 0.3, .leadSustain = 0.4,
                    .leadGain = 0.22, .leadDensity = 0.7, .bass = BassPattern::Pulse8, .drums = DrumPattern::Driving,
                    .drumTone = 0.5, .pad = true, .arpeggio = true},
                   rng);
}

// The zero leadSustain makes the pluck: a note dies away during its decay instead of holding.
AudioBuffer LevelMain(SynthRandom& rng, int /*variant*/) {
    // Sneaky: plucked notes in a minor-ish mode, staccato octave bass.
    return Compose({.bpm = 112.0, .rootNote = 62, .scale = kDorian, .progression = {0, 3, 0, 4, 0, 3, 5, 4},
                    .leadWave = Waveform::Square, .leadCutoff = 2500.0, .leadDecay = 0.18, .leadSustain = 0.0,
                    .leadGain = 0.24, .leadDensity = 0.55, .bassWave = Waveform::Square, .bass = BassPattern::Octaves,
                    .drums = DrumPattern::Groove, .drumTone = 0.4, .arpeggio = true},
                   rng);
}

AudioBuffer Angry(SynthRandom& rng, int /*variant*/) {
    // The chase: fast, harmonic minor, hammering drums.
    return Compose({.bpm = 150.0, .rootNote = 69, .scale = kHarmonicMinor, .progression = {0, 0, 5, 4, 0, 3, 5, 4},
                    .leadWave = Waveform::Saw, .leadCutoff = 2200.0, .leadDecay = 0.2, .leadSustain = 0.3,
                    .leadGain = 0.2, .leadDensity = 0.75, .bass = BassPattern::Pulse8, .drums = DrumPattern::March,
                    .drumTone = 0.8, .arpeggio = true},
                   rng);
}

AudioBuffer SurvivalStage1(SynthRandom& rng, int /*variant*/) {
    // The survival tempos climb from 124 to 142 to 168, so a change here should stay below the
    // next stage.
    return Compose({.bpm = 124.0, .rootNote = 67, .scale = kMixolydian, .progression = {0, 6, 3, 0},
                    .leadWave = Waveform::Square, .leadCutoff = 3000.0, .leadDecay = 0.25, .leadSustain = 0.3,
                    .leadGain = 0.22, .leadDensity = 0.6, .bass = BassPattern::Walking, .drums = DrumPattern::Groove,
                    .drumTone = 0.6, .pad = true},
                   rng);
}

AudioBuffer SurvivalStage2(SynthRandom& rng, int /*variant*/) {
    // The scale turns from the brighter kMixolydian to kMinor as the tempo rises.
    return Compose({.bpm = 142.0, .rootNote = 64, .scale = kMinor, .progression = {0, 5, 2, 6},
                    .leadWave = Waveform::Pulse25, .leadCutoff = 3200.0, .leadDecay = 0.15, .leadSustain = 0.2,
                    .leadGain = 0.22, .leadDensity = 0.7, .bassWave = Waveform::Square, .bass = BassPattern::Octaves,
                    .drums = DrumPattern::Driving, .drumTone = 0.7, .arpeggio = true},
                   rng);
}

AudioBuffer SurvivalStage3(SynthRandom& rng, int /*variant*/) {
    // The last stretch as a runaway circus tune: oom-pah bass, a whistling lead.
    return Compose({.bpm = 168.0, .rootNote = 74, .scale = kPhrygianDominant, .progression = {0, 1, 0, 6},
                    .leadWave = Waveform::Triangle, .leadCutoff = 0.0, .leadDecay = 0.12, .leadSustain = 0.4,
                    .leadGain = 0.3, .leadDensity = 0.8, .leadVibrato = 0.1, .bassWave = Waveform::Triangle,
                    .bass = BassPattern::OomPah, .drums = DrumPattern::Polka, .drumTone = 0.2},
                   rng);
}

}  // namespace synth::music
