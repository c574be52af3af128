/*
 * Builds animal voices by layering short vowel and noise events into a fresh AudioBuffer, then
 * handing that buffer to Finish. Pitch glides, vowel changes and envelopes give each call its
 * character, and AddWoof is the shared building block for barks. The functions keep no state:
 * randomness comes from the caller's rng, so the order of the Add calls is part of the result.
 * Buffer lengths are fixed by hand and must cover the last event plus its release.
 */
#include "tools/synth/CreatureSounds.h"

#include <array>

#include "tools/synth/Voices.h"

namespace synth::creature {

namespace {

// One "woof": a burst of breath, then a short vowel that drops in pitch as the jaw closes.
void AddWoof(AudioBuffer& b, SynthRandom& rng, double start, double pitch) {
    AddNoise(b, rng, {.start = start, .duration = 0.03, .env = Envelope::Percussive(0.002, 0.06),
                      .mode = FilterMode::BandPass, .cutoffHz = 900.0, .q = 1.0, .gain = 0.5});
    // The voice enters 0.01 s after the breath, while the noise is still sounding, so the two fuse
    // into one bark. A pitch of 460 Hz falls to about 285 Hz.
    AddVowel(b, rng, {.start = start + 0.01, .duration = 0.11, .startHz = pitch, .endHz = pitch * 0.62,
                      .from = Vowel::A, .to = Vowel::U, .env = Envelope(0.006, 0.12, 0.5, 0.05), .breath = 0.35,
                      .formantShift = 0.9, .gain = 0.8, .vibratoHz = 0.0});
}

}  // namespace

AudioBuffer DogBark(SynthRandom& rng, int variant) {
    // Variant 1 needs the longer buffer: its second woof starts at 0.27 s, and its vowel runs
    // until 0.28 + 0.11 + 0.05 = 0.44 s including release.
    AudioBuffer b(kSampleRate, variant == 0 ? 0.32 : 0.6);
    AddWoof(b, rng, 0.0, 460.0);
    if (variant == 1) {
        AddWoof(b, rng, 0.27, 520.0);
    }
    return Finish(std::move(b), 0.03, 0.8);
}

// The unnamed variant keeps the signature equal to ClipRenderer. Pitch barely moves; the deep 23
// Hz vibrato is too fast to hear as a wobble and gives the growl its roughness.
AudioBuffer DogGrowl(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 1.1);
    AddVowel(b, rng, {.duration = 0.85, .startHz = 95.0, .endHz = 105.0, .from = Vowel::U, .to = Vowel::O,
                      .env = Envelope(0.12, 0.6, 0.8, 0.15), .breath = 0.4, .gain = 0.8, .vibratoHz = 23.0,
                      .vibratoSemitones = 1.8});
    return Finish(std::move(b), 0.03, 0.75);
}

AudioBuffer DogWhimper(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.95);
    for (int i = 0; i < 2; ++i) {
        // The second whimper starts lower, at 890 Hz instead of 950, but sinks to the same 620 Hz.
        AddVowel(b, rng, {.start = 0.42 * i, .duration = 0.3, .startHz = 950.0 - 60.0 * i, .endHz = 620.0,
                          .from = Vowel::I, .to = Vowel::U, .env = Envelope(0.03, 0.3, 0.5, 0.08), .breath = 0.3,
                          .formantShift = 1.3, .gain = 0.6, .vibratoHz = 8.0, .vibratoSemitones = 0.5});
    }
    return Finish(std::move(b), 0.03, 0.7);
}

AudioBuffer CatMeow(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.85);
    // "Mi-aow": the pitch rises while the mouth opens, then sinks as it closes.
    AddVowel(b, rng, {.duration = 0.25, .startHz = 560.0, .endHz = 820.0, .from = Vowel::I, .to = Vowel::A,
                      .env = Envelope(0.04, 0.4, 0.9, 0.02), .breath = 0.12, .formantShift = 1.6, .gain = 0.6});
    // Start time, pitch and vowel must match where the first half ends (0.25 s, 820 Hz, A), or the
    // meow breaks into two sounds.
    AddVowel(b, rng, {.start = 0.25, .duration = 0.35, .startHz = 820.0, .endHz = 520.0, .from = Vowel::A,
                      .to = Vowel::U, .env = Envelope(0.01, 0.4, 0.8, 0.12), .breath = 0.12, .formantShift = 1.6,
                      .gain = 0.6});
    return Finish(std::move(b), 0.03, 0.7);
}

AudioBuffer CatHiss(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.75);
    AddNoise(b, rng, {.duration = 0.5, .env = Envelope(0.06, 0.3, 0.7, 0.15), .mode = FilterMode::HighPass,
                      .cutoffHz = 3500.0, .gain = 0.7});
    // A narrower band under the high-passed layer colours the hiss; both share one envelope so
    // they swell and fade together.
    AddNoise(b, rng, {.duration = 0.5, .env = Envelope(0.06, 0.3, 0.7, 0.15), .mode = FilterMode::BandPass,
                      .cutoffHz = 2600.0, .q = 3.0, .gain = 0.4});
    return Finish(std::move(b), 0.03, 0.6);
}

AudioBuffer ParrotSquawk(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.75);
    for (int i = 0; i < 2; ++i) {
        // The 42 Hz vibrato makes the squawk harsh.
        AddVowel(b, rng, {.start = 0.3 * i, .duration = 0.18, .startHz = 1150.0 - 120.0 * i, .endHz = 880.0,
                          .from = Vowel::A, .to = Vowel::E, .env = Envelope(0.008, 0.2, 0.7, 0.05), .breath = 0.3,
                          .formantShift = 1.8, .gain = 0.6, .vibratoHz = 42.0, .vibratoSemitones = 2.0});
    }
    return Finish(std::move(b), 0.03, 0.7);
}

AudioBuffer MonkeyChatter(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.9);
    // "Ooh ooh aah aah": rising hoots.
    constexpr std::array<double, 4> kPitch{480.0, 560.0, 780.0, 860.0};
    for (std::size_t i = 0; i < kPitch.size(); ++i) {
        const bool ooh = i < 2;
        // Calls start 0.16 s apart and take 0.1 + 0.04 s with release, which leaves a short gap
        // between hoots.
        AddVowel(b, rng, {.start = 0.16 * i, .duration = 0.1, .startHz = kPitch[i], .endHz = kPitch[i] * 1.15,
                          .from = ooh ? Vowel::U : Vowel::A, .to = ooh ? Vowel::U : Vowel::A,
                          .env = Envelope(0.01, 0.12, 0.5, 0.04), .breath = 0.2, .formantShift = 1.5, .gain = 0.6});
    }
    return Finish(std::move(b), 0.03, 0.7);
}

}  // namespace synth::creature
