/*
 * Synthesises the interface sounds and the closing jingles. Each function mixes tones, bells and
 * noise bursts into a new buffer, then moves it into Finish for the return value. Melodic parts
 * are written as note numbers that math::NoteHz turns into frequencies, with timing set by plain
 * start offsets. AddBell and AddTone take no generator, so only the noise layers and the explicit
 * draws in UnlockSkin move the caller's sequence on.
 */
#include "tools/synth/UiSounds.h"

#include <array>

#include "tools/synth/SynthMath.h"
#include "tools/synth/Voices.h"

namespace synth::ui {

namespace {

// A struck bell: a fundamental with two inharmonic partials that die away faster.
void AddBell(AudioBuffer& b, double start, double hz, double decay, double gain) {
    // The three partials share a very short gate, and the length of the ring comes from decay.
    // With a decay of 0.4 the upper two get 0.18 and 0.08, so the bell starts bright and mellows
    // to its fundamental.
    AddTone(b, {.start = start, .duration = 0.01, .startHz = hz, .env = Envelope::Percussive(0.002, decay),
                .gain = gain});
    AddTone(b, {.start = start, .duration = 0.01, .startHz = hz * 2.76, .env = Envelope::Percussive(0.001, decay * 0.45),
                .gain = gain * 0.35});
    AddTone(b, {.start = start, .duration = 0.01, .startHz = hz * 5.40, .env = Envelope::Percussive(0.001, decay * 0.2),
                .gain = gain * 0.15});
}

}  // namespace

AudioBuffer ButtonClick(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.09);
    AddTone(b, {.duration = 0.01, .startHz = 1500.0, .endHz = 950.0, .env = Envelope::Percussive(0.001, 0.05),
                .gain = 0.7});
    AddNoise(b, rng, {.duration = 0.003, .env = Envelope::Percussive(0.0003, 0.008), .mode = FilterMode::HighPass,
                      .cutoffHz = 4000.0, .gain = 0.5});
    return Finish(std::move(b), 0.02, 0.7);
}

AudioBuffer ButtonClose(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.2);
    AddTone(b, {.wave = Waveform::Triangle, .duration = 0.09, .startHz = 880.0, .endHz = 480.0,
                .env = Envelope::Percussive(0.002, 0.14), .gain = 0.6});
    // A second, lower drop that enters before the first has ended, giving a two-step fall that
    // suits closing.
    AddTone(b, {.start = 0.05, .duration = 0.05, .startHz = 420.0, .endHz = 300.0,
                .env = Envelope::Percussive(0.002, 0.09), .gain = 0.4});
    AddNoise(b, rng, {.duration = 0.004, .env = Envelope::Percussive(0.0003, 0.01), .mode = FilterMode::BandPass,
                      .cutoffHz = 2000.0, .gain = 0.3});
    return Finish(std::move(b), 0.02, 0.7);
}

AudioBuffer StarClick(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.6);
    AddBell(b, 0.0, math::NoteHz(91), 0.4, 0.5);  // G6
    // Seven semitones, a perfect fifth, above the first bell; later and quieter, so it sounds like
    // a glint on top of it.
    AddBell(b, 0.05, math::NoteHz(98), 0.3, 0.3);  // D7
    AddNoise(b, rng, {.duration = 0.1, .env = Envelope::Percussive(0.002, 0.25), .mode = FilterMode::HighPass,
                      .cutoffHz = 8000.0, .gain = 0.12});
    return Finish(std::move(b), 0.02, 0.7);
}

AudioBuffer OpenPopup(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.38);
    AddNoise(b, rng, {.duration = 0.22, .env = Envelope(0.12, 0.1, 0.0, 0.08), .mode = FilterMode::BandPass,
                      .cutoffHz = 500.0, .cutoffEndHz = 3500.0, .q = 2.0, .gain = 0.8});
    // Rises exactly one octave and enters while the noise sweep is still going, so the whoosh ends
    // in a pop.
    AddTone(b, {.start = 0.14, .duration = 0.06, .startHz = 520.0, .endHz = 1040.0,
                .env = Envelope::Percussive(0.004, 0.14), .gain = 0.45});
    return Finish(std::move(b), 0.02, 0.65);
}

AudioBuffer UnlockSkin(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 1.8);
    // A fast rising run, then a ringing major chord with sparkles on top.
    constexpr std::array<int, 6> kRun{72, 76, 79, 84, 88, 91};
    // The sixth note starts at 0.055 * 5 = 0.275 and its gate closes at 0.325, just before the
    // chord at 0.35. A longer run or wider spacing would collide with it.
    for (std::size_t i = 0; i < kRun.size(); ++i) {
        AddTone(b, {.wave = Waveform::Pulse25, .start = 0.055 * i, .duration = 0.05, .startHz = math::NoteHz(kRun[i]),
                    .env = Envelope::Percussive(0.002, 0.18), .gain = 0.2, .lowpassHz = 4000.0});
    }
    for (const int note : {72, 76, 79, 84}) {
        AddBell(b, 0.35, math::NoteHz(note), 1.2, 0.22);
    }
    for (int i = 0; i < 9; ++i) {
        // Drawn one per statement: the order of evaluation of call arguments is unspecified.
        const double at = 0.4 + rng.Range(0.0, 0.9);
        // The upper bound is exclusive, so the draw is 0 to 5 and the notes are the even numbers
        // from 96 to 106, whole tones apart.
        const int note = 96 + 2 * rng.RangeInt(0, 6);
        AddBell(b, at, math::NoteHz(note), 0.2, 0.08);
    }
    AddNoise(b, rng, {.start = 0.3, .duration = 0.1, .env = Envelope::Percussive(0.01, 1.0), .mode = FilterMode::HighPass,
                      .cutoffHz = 7000.0, .gain = 0.1});
    return Finish(std::move(b), 0.02, 0.75);
}

AudioBuffer GameWin(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 2.4);
    constexpr std::array<int, 4> kArpeggio{72, 76, 79, 84};  // C5 E5 G5 C6
    for (std::size_t i = 0; i < kArpeggio.size(); ++i) {
        // The notes fall at 0, 0.13, 0.26 and 0.39. The chord at 0.52 takes the next place in that
        // rhythm, so a new spacing means moving the 0.52 starts below as well.
        const double at = 0.13 * i;
        AddTone(b, {.wave = Waveform::Square, .start = at, .duration = 0.1, .startHz = math::NoteHz(kArpeggio[i]),
                    .env = Envelope(0.005, 0.2, 0.4, 0.08), .gain = 0.22, .lowpassHz = 3000.0});
        AddThump(b, at, 90.0, 0.1, 0.25);
    }
    // The held final chord, with a little vibrato so it sings.
    for (const int note : {72, 76, 79, 84, 88}) {
        // The gain is low because five voices sound at once: together they can reach 5 * 0.09 =
        // 0.45.
        AddTone(b, {.wave = Waveform::Saw, .start = 0.52, .duration = 0.9, .startHz = math::NoteHz(note),
                    .env = Envelope(0.02, 0.6, 0.6, 0.6), .gain = 0.09, .vibratoHz = 5.0, .vibratoSemitones = 0.12,
                    .lowpassHz = 2600.0});
    }
    // Note 48 lies two octaves under the chord's lowest note, 72, and gives it a bass.
    AddTone(b, {.wave = Waveform::Triangle, .start = 0.52, .duration = 0.9, .startHz = math::NoteHz(48),
                .env = Envelope(0.01, 0.5, 0.5, 0.5), .gain = 0.35});
    AddNoise(b, rng, {.start = 0.52, .duration = 0.05, .env = Envelope::Percussive(0.002, 1.4), .mode = FilterMode::HighPass,
                      .cutoffHz = 6000.0, .gain = 0.25});
    return Finish(std::move(b), 0.02, 0.8);
}

// Draws nothing from the generator, so the caller's sequence is left where it was.
AudioBuffer GameLose(SynthRandom& /*rng*/, int /*variant*/) {
    AudioBuffer b(kSampleRate, 2.8);
    // Four falling muted-brass notes: the wah comes from a cutoff that opens and closes on each.
    constexpr std::array<double, 4> kNotes{67.0, 66.0, 65.0, 64.0};  // G4 F#4 F4 E4
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        const bool last = i + 1 == kNotes.size();
        const double at = 0.42 * i;
        // The first three notes are gated for 0.32 of their 0.42 spacing, which keeps them
        // detached. The last starts at 1.26 and holds until 2.46, within the 2.8 buffer.
        const double gate = last ? 1.2 : 0.32;
        // Only the last note slides, from 64 down two semitones to 62, and only it gets vibrato.
        AddTone(b, {.wave = Waveform::Saw, .start = at, .duration = gate, .startHz = math::NoteHz(kNotes[i]),
                    .endHz = last ? math::NoteHz(kNotes[i] - 2.0) : 0.0, .env = Envelope(0.03, 0.5, 0.7, 0.12),
                    .gain = 0.45, .vibratoHz = last ? 6.0 : 0.0, .vibratoSemitones = last ? 0.35 : 0.0,
                    .lowpassHz = 1800.0, .lowpassEndHz = 350.0, .q = 2.5});
    }
    return Finish(std::move(b), 0.02, 0.75);
}

}  // namespace synth::ui
