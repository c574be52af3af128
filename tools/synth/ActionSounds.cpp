/*
 * Builds the sounds of character actions by layering short tones, thumps and noise bursts. Each
 * public function creates an empty buffer of fixed length, mixes voices into it at start times in
 * seconds, and returns it through Finish. Since a non-looping AudioBuffer drops writes past its
 * end, that length also limits how long a tail can ring. Random detail comes from the caller's
 * generator, so adding, removing or reordering calls that use it can change what follows in the
 * same clip. Where the variant is used, it shifts pitch, filter or timing.
 */
#include "tools/synth/ActionSounds.h"

#include <array>

#include "tools/synth/SynthMath.h"
#include "tools/synth/Voices.h"

namespace synth::action {

namespace {

// A small metal part being struck: a knock with inharmonic ringing partials.
void AddMetalTap(AudioBuffer& b, SynthRandom& rng, double start, double baseHz, double decay, double gain) {
    // Ratios that are not whole numbers make the ring metallic instead of musical. A base of 1900
    // Hz gives 1900, 2926 and 4161 Hz.
    constexpr std::array<double, 3> kRatios{1.0, 1.54, 2.19};
    for (std::size_t i = 0; i < kRatios.size(); ++i) {
        // Dividing by 1, 2 and 3 makes higher partials quieter and shorter: a gain of 0.45 becomes
        // 0.45, 0.225 and 0.15.
        AddTone(b, {.start = start, .duration = 0.005, .startHz = baseHz * kRatios[i],
                    .env = Envelope::Percussive(0.0005, decay / (1.0 + i)), .gain = gain / (1.0 + i)});
    }
    AddNoise(b, rng, {.start = start, .duration = 0.004, .env = Envelope::Percussive(0.0003, 0.012),
                      .mode = FilterMode::BandPass, .cutoffHz = 3000.0, .q = 1.2, .gain = gain * 0.8});
}

}  // namespace

AudioBuffer CatchSting(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 1.3);
    // A low boom under a clashing brass stab: "gotcha".
    AddThump(b, 0.0, 45.0, 0.6, 0.7);
    // Notes 59 and 60 are a semitone apart and 65 and 71 a tritone, which is where the clash comes
    // from.
    for (const int note : {59, 60, 65, 71}) {
        AddTone(b, {.wave = Waveform::Saw, .duration = 0.25, .startHz = math::NoteHz(note),
                    .env = Envelope(0.004, 0.7, 0.3, 0.35), .gain = 0.3, .lowpassHz = 3600.0, .lowpassEndHz = 900.0});
    }
    AddNoise(b, rng, {.duration = 0.03, .env = Envelope::Percussive(0.001, 0.6), .mode = FilterMode::BandPass,
                      .cutoffHz = 1200.0, .q = 0.7, .gain = 0.4});
    return Finish(std::move(b), 0.02, 0.85);
}

AudioBuffer SteamRage(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 1.9);
    // Two chuffs of steam, then the whistle: three reedy tones a little out of tune, plus hiss.
    for (int i = 0; i < 2; ++i) {
        // Chuffs start at 0 and 0.16 s, so the whistle at 0.32 s enters on the next beat.
        AddNoise(b, rng, {.start = 0.16 * i, .duration = 0.06, .env = Envelope::Percussive(0.005, 0.12),
                          .mode = FilterMode::BandPass, .cutoffHz = 700.0, .q = 0.8, .gain = 0.6});
    }
    constexpr std::array<double, 3> kWhistle{587.3, 739.0, 881.5};
    for (const double hz : kWhistle) {
        // Each tone slides up from 94 percent of its pitch, the lowest from about 552 to 587.3 Hz,
        // like pressure building.
        AddTone(b, {.wave = Waveform::Square, .start = 0.32, .duration = 0.95, .startHz = hz * 0.94, .endHz = hz,
                    .env = Envelope(0.09, 0.5, 0.8, 0.25), .gain = 0.22, .vibratoHz = 5.5,
                    .vibratoSemitones = 0.08, .lowpassHz = 2400.0});
    }
    AddNoise(b, rng, {.start = 0.32, .duration = 0.95, .env = Envelope(0.06, 0.5, 0.6, 0.3), .mode = FilterMode::HighPass,
                      .cutoffHz = 3000.0, .gain = 0.06});
    return Finish(std::move(b), 0.02, 0.8);
}

AudioBuffer SetupTrap(SynthRandom& rng, int variant) {
    AudioBuffer b(kSampleRate, 1.0);
    // Tinkering: ratchet clicks that speed up, with a couple of small metal taps among them.
    const int clicks = variant == 0 ? 9 : 7;
    double at = 0.0;
    for (int i = 0; i < clicks; ++i) {
        AddNoise(b, rng, {.start = at, .duration = 0.004, .env = Envelope::Percussive(0.0004, 0.018),
                          .mode = FilterMode::BandPass, .cutoffHz = 3200.0 + 300.0 * variant, .q = 4.0, .gain = 0.9});
        // The gap shrinks by 0.008 s per click, so it must stay above zero: from 0.11 s it would
        // turn negative after 14 clicks. Variant 0 ends with `at` at 0.702 s, variant 1 at 0.742
        // s.
        at += (variant == 0 ? 0.11 : 0.13) - 0.008 * i;
    }
    AddMetalTap(b, rng, 0.33, 1900.0 + rng.Range(-100.0, 100.0), 0.12, 0.35);
    // Timed from the end of the clicks, so the closing tap follows them in both variants, at 0.742
    // or 0.782 s, inside the one-second buffer.
    AddMetalTap(b, rng, at + 0.04, 2400.0 + rng.Range(-100.0, 100.0), 0.2, 0.4);
    return Finish(std::move(b), 0.02, 0.7);
}

AudioBuffer Footstep(SynthRandom& rng, int variant) {
    AudioBuffer b(kSampleRate, 0.2);
    // A soft heel thump and a faint scuff of the sole; each variant a slightly different foot.
    const double pitch = 72.0 + 9.0 * variant + rng.Range(-4.0, 4.0);
    // The base pitch moves 9 Hz per variant and the jitter is at most 4 Hz either way, so variants
    // stay apart: the first covers 68 to 76 Hz, the second starts at 77.
    AddThump(b, 0.0, pitch, 0.07, 0.8);
    AddNoise(b, rng, {.duration = 0.02, .env = Envelope::Percussive(0.002, 0.06), .mode = FilterMode::LowPass,
                      .cutoffHz = 700.0 + 120.0 * variant, .gain = 0.6});
    return Finish(std::move(b), 0.02, 0.55);
}

// Same build as Footstep but higher and shorter, which makes the foot sound small and light.
AudioBuffer PawStep(SynthRandom& rng, int variant) {
    AudioBuffer b(kSampleRate, 0.1);
    AddThump(b, 0.0, 150.0 + 20.0 * variant, 0.03, 0.6);
    AddNoise(b, rng, {.duration = 0.008, .env = Envelope::Percussive(0.001, 0.025), .mode = FilterMode::BandPass,
                      .cutoffHz = 1600.0 + 300.0 * variant, .q = 1.5, .gain = 0.5});
    return Finish(std::move(b), 0.02, 0.45);
}

AudioBuffer Punch(SynthRandom& rng, int variant) {
    AudioBuffer b(kSampleRate, 0.32);
    // The crack of the contact, a dull body hit under it and a burst of noise that darkens fast.
    AddNoise(b, rng, {.duration = 0.003, .env = Envelope::Percussive(0.0002, 0.01), .mode = FilterMode::HighPass,
                      .cutoffHz = 3000.0, .gain = 0.8});
    // Starts 2 ms after the crack so the contact is heard first. Higher variants raise this thump
    // while lowering the starting cutoff of the noise below.
    AddThump(b, 0.002, 85.0 + 15.0 * variant, 0.14, 0.9);
    AddNoise(b, rng, {.duration = 0.05, .env = Envelope::Percussive(0.001, 0.13), .mode = FilterMode::LowPass,
                      .cutoffHz = 3000.0 - 400.0 * variant, .cutoffEndHz = 500.0, .gain = 0.9});
    return Finish(std::move(b), 0.02, 0.85);
}

AudioBuffer HammerFix(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.95);
    // Blows fall at 0, 0.26 and 0.52 s, each with its own slightly different pitch; the last has
    // 0.43 s left to ring.
    for (int i = 0; i < 3; ++i) {
        const double at = 0.26 * i;
        AddThump(b, at, 180.0, 0.05, 0.5);
        AddMetalTap(b, rng, at, 1150.0 + rng.Range(-40.0, 40.0), 0.22, 0.45);
    }
    return Finish(std::move(b), 0.02, 0.75);
}

// Draws nothing from the generator and ignores the variant, so its result is fixed.
AudioBuffer ToolPick(SynthRandom& /*rng*/, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.45);
    AddTone(b, {.wave = Waveform::Triangle, .duration = 0.06, .startHz = math::NoteHz(83),
                .env = Envelope::Percussive(0.002, 0.12), .gain = 0.5});  // B5
    AddTone(b, {.start = 0.07, .duration = 0.1, .startHz = math::NoteHz(88), .env = Envelope::Percussive(0.002, 0.3),
                .gain = 0.55});  // E6
    // An octave above the second note and much quieter, it adds sparkle without being heard as a
    // third note.
    AddTone(b, {.start = 0.07, .duration = 0.1, .startHz = math::NoteHz(100), .env = Envelope::Percussive(0.002, 0.12),
                .gain = 0.12});
    return Finish(std::move(b), 0.02, 0.7);
}

// The low density thins the first noise into separate crackles, while the second rises from 1200
// to 2500 Hz to suggest movement.
AudioBuffer HideRustle(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.55);
    // Leaves and cloth: sparse crackles under a soft swish.
    AddNoise(b, rng, {.duration = 0.35, .env = Envelope(0.05, 0.3, 0.6, 0.1), .mode = FilterMode::BandPass,
                      .cutoffHz = 3200.0, .q = 0.8, .gain = 0.5, .density = 0.08});
    AddNoise(b, rng, {.duration = 0.3, .env = Envelope(0.08, 0.3, 0.5, 0.1), .mode = FilterMode::BandPass,
                      .cutoffHz = 1200.0, .cutoffEndHz = 2500.0, .q = 0.8, .gain = 0.25});
    return Finish(std::move(b), 0.02, 0.6);
}

}  // namespace synth::action
