/*
 * Builds short vocal clips by layering vowels and noise bursts at fixed times. Each public
 * function creates a buffer long enough for its last event and the release after it, mixes the
 * events in, then moves the buffer into Finish, which fades the edges and sets the peak. Because
 * of that final scaling, gains inside a recipe only set the balance between its layers. Vowels and
 * noise all draw from the caller's rng, so adding, removing or reordering events changes the noise
 * of those that follow.
 */
#include "tools/synth/VoiceSounds.h"

#include "tools/synth/Voices.h"

namespace synth::voice {

namespace {

// The player is a kid: a high voice with a small vocal tract.
constexpr double kKidShift = 1.18;

// An aspirated onset ("h") in front of a vowel.
void AddAspiration(AudioBuffer& b, SynthRandom& rng, double start, double length, double gain) {
    // The low q keeps the band wide, about 1400 / 0.9 = 1556 Hz, so the burst sounds like breath
    // and not like a pitched whistle.
    AddNoise(b, rng, {.start = start, .duration = length, .env = Envelope(0.01, 0.05, 0.6, 0.02),
                      .mode = FilterMode::BandPass, .cutoffHz = 1400.0, .q = 0.9, .gain = gain});
}

// The hiss of an "s": noise with everything below about 4500 Hz filtered down. It bypasses the
// vowel formants, so kKidShift has no effect on it.
void AddSibilant(AudioBuffer& b, SynthRandom& rng, double start, double length, double gain) {
    AddNoise(b, rng, {.start = start, .duration = length, .env = Envelope(0.02, 0.1, 0.7, 0.04),
                      .mode = FilterMode::HighPass, .cutoffHz = 4500.0, .gain = gain});
}

}  // namespace

// Variant 0 is the scream; every other number gives the two-syllable cry.
AudioBuffer CaughtCry(SynthRandom& rng, int variant) {
    AudioBuffer b(kSampleRate, 1.0);
    if (variant == 0) {
        // "Aaah!": a scream falling in pitch, shaking with fear.
        AddVowel(b, rng, {.duration = 0.6, .startHz = 470.0, .endHz = 280.0, .from = Vowel::A, .to = Vowel::O,
                          .env = Envelope(0.03, 0.5, 0.6, 0.15), .breath = 0.25, .formantShift = kKidShift,
                          .gain = 0.6, .vibratoHz = 7.5, .vibratoSemitones = 0.6});
    } else {
        // "Uh-oh!": two syllables, the second lower.
        AddVowel(b, rng, {.duration = 0.16, .startHz = 380.0, .endHz = 400.0, .from = Vowel::U, .to = Vowel::A,
                          .env = Envelope(0.015, 0.2, 0.7, 0.04), .breath = 0.15, .formantShift = kKidShift,
                          .gain = 0.6});
        // The first syllable's gate closes at 0.16 s, which leaves 0.1 s for its release and the
        // catch between the syllables. This gate ends at 0.26 + 0.4 = 0.66 s, well inside the 1.0
        // s buffer.
        AddVowel(b, rng, {.start = 0.26, .duration = 0.4, .startHz = 300.0, .endHz = 240.0, .from = Vowel::O,
                          .to = Vowel::U, .env = Envelope(0.02, 0.4, 0.6, 0.12), .breath = 0.15,
                          .formantShift = kKidShift, .gain = 0.6, .vibratoHz = 6.0, .vibratoSemitones = 0.3});
    }
    return Finish(std::move(b), 0.03, 0.75);
}

// Variant 0 needs two layers because the vowel voice cannot make an "s"; the other branch is a
// single vowel glide.
AudioBuffer Yes(SynthRandom& rng, int variant) {
    AudioBuffer b(kSampleRate, 0.7);
    if (variant == 0) {
        // "Yes!": a rising "ye" closed by the hiss of the s.
        AddVowel(b, rng, {.duration = 0.22, .startHz = 280.0, .endHz = 400.0, .from = Vowel::I, .to = Vowel::E,
                          .env = Envelope(0.015, 0.3, 0.8, 0.04), .breath = 0.1, .formantShift = kKidShift,
                          .gain = 0.6});
        // Starts at the moment the vowel's gate closes, so the hiss overlaps the vowel's release
        // and the two join into one word. A later start would open a gap.
        AddSibilant(b, rng, 0.22, 0.16, 0.35);
    } else {
        // "Yay!": brighter and longer.
        AddVowel(b, rng, {.duration = 0.4, .startHz = 330.0, .endHz = 470.0, .from = Vowel::E, .to = Vowel::I,
                          .env = Envelope(0.02, 0.4, 0.8, 0.1), .breath = 0.1, .formantShift = kKidShift,
                          .gain = 0.6, .vibratoHz = 6.0, .vibratoSemitones = 0.2});
    }
    return Finish(std::move(b), 0.03, 0.75);
}

AudioBuffer Laugh(SynthRandom& rng, int variant) {
    // "Ha ha ha ha" or a cheeky "hee hee hee": short aspirated bursts, each a little lower.
    const bool hee = variant == 1;
    // The count also sets the buffer length: 0.17 * 4 + 0.12 = 0.80 s or 0.17 * 5 + 0.12 = 0.97 s.
    // In both cases the last vowel's gate closes at least 0.17 s before the end, even with the
    // largest jitter, which leaves room for its release.
    const int bursts = hee ? 4 : 5;
    AudioBuffer b(kSampleRate, 0.17 * bursts + 0.12);
    for (int i = 0; i < bursts; ++i) {
        // Up to 15 ms of jitter keeps the rhythm from sounding mechanical. It is added to the
        // burst's own slot, not to the previous start, so delays do not accumulate and the bursts
        // stay in order.
        const double at = 0.17 * i + rng.Range(0.0, 0.015);
        // Falls 14 Hz per burst: 330, 316, 302, 288, 274 for "ha" and 520, 506, 492, 478 for
        // "hee". Each vowel starts 6 percent above its value and drops to it.
        const double pitch = (hee ? 520.0 : 330.0) - 14.0 * i;
        // The breath lasts 35 ms and the vowel enters after 25 ms, so they overlap by 10 ms and
        // are heard as one syllable.
        AddAspiration(b, rng, at, 0.035, 0.25);
        AddVowel(b, rng, {.start = at + 0.025, .duration = 0.08, .startHz = pitch * 1.06, .endHz = pitch,
                          .from = hee ? Vowel::I : Vowel::A, .to = hee ? Vowel::I : Vowel::A,
                          .env = Envelope(0.01, 0.08, 0.3, 0.04), .breath = 0.35, .formantShift = kKidShift,
                          .gain = 0.6});
    }
    return Finish(std::move(b), 0.03, 0.75);
}

// Neither branch sets formantShift, so the default of 1.0 keeps the unshifted, larger vocal tract
// that sets this voice apart from the kid's.
AudioBuffer AngryShout(SynthRandom& rng, int variant) {
    AudioBuffer b(kSampleRate, 0.7);
    // A grown man's voice; the fast vibrato roughens it into a growl.
    if (variant == 0) {
        AddAspiration(b, rng, 0.0, 0.05, 0.3);  // "Hey!"
        // At 28 Hz the vibrato completes about ten cycles within the 0.36 s gate, too fast to be
        // heard as a wobble. The vowel enters 10 ms before the breath's gate closes.
        AddVowel(b, rng, {.start = 0.04, .duration = 0.36, .startHz = 165.0, .endHz = 135.0, .from = Vowel::E,
                          .to = Vowel::I, .env = Envelope(0.02, 0.4, 0.7, 0.1), .breath = 0.2, .gain = 0.7,
                          .vibratoHz = 28.0, .vibratoSemitones = 0.6});
    } else {
        AddVowel(b, rng, {.duration = 0.45, .startHz = 140.0, .endHz = 100.0, .from = Vowel::A, .to = Vowel::O,
                          .env = Envelope(0.03, 0.4, 0.7, 0.1), .breath = 0.25, .gain = 0.7, .vibratoHz = 31.0,
                          .vibratoSemitones = 0.9});  // "Argh!"
    }
    return Finish(std::move(b), 0.03, 0.8);
}

// The variant number does not affect the result; repeated takes differ only through the breath
// noise drawn from rng.
AudioBuffer SurpriseYelp(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.6);
    // "Whoa!": the pitch jumps up as the mouth opens.
    AddVowel(b, rng, {.duration = 0.35, .startHz = 170.0, .endHz = 290.0, .from = Vowel::U, .to = Vowel::A,
                      .env = Envelope(0.02, 0.35, 0.7, 0.1), .breath = 0.2, .gain = 0.7, .vibratoHz = 6.0,
                      .vibratoSemitones = 0.25});
    return Finish(std::move(b), 0.03, 0.75);
}

AudioBuffer CrySob(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 1.5);
    AddNoise(b, rng, {.duration = 0.18, .env = Envelope(0.08, 0.1, 0.5, 0.05), .mode = FilterMode::BandPass,
                      .cutoffHz = 2200.0, .q = 1.5, .gain = 0.2});  // the sharp inhale
    // Sobs start at 0.28, 0.60 and 0.92 s, each with a 0.2 s gate, so 0.12 s separates one gate
    // from the next start. Both ends of the glide drop 25 Hz per sob: 430 to 360, 405 to 335, 380
    // to 310. The last gate closes at 1.12 s, leaving 0.38 s for the tail.
    for (int i = 0; i < 3; ++i) {
        const double at = 0.28 + 0.32 * i;
        AddVowel(b, rng, {.start = at, .duration = 0.2, .startHz = 430.0 - 25.0 * i, .endHz = 360.0 - 25.0 * i,
                          .from = Vowel::U, .to = Vowel::E, .env = Envelope(0.02, 0.2, 0.5, 0.06), .breath = 0.4,
                          .formantShift = kKidShift, .gain = 0.55, .vibratoHz = 9.0, .vibratoSemitones = 0.8});
    }
    return Finish(std::move(b), 0.03, 0.7);
}

AudioBuffer Snore(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 2.2);
    // A rattling inhale (a low buzz through the nose), then a breathy whistle out.
    AddVowel(b, rng, {.duration = 0.9, .startHz = 58.0, .endHz = 70.0, .from = Vowel::U, .to = Vowel::O,
                      .env = Envelope(0.4, 0.6, 0.8, 0.15), .breath = 0.55, .gain = 0.8, .vibratoHz = 18.0,
                      .vibratoSemitones = 1.5});
    // Begins 0.25 s after the inhale's gate closes, giving a pause between the breaths. The higher
    // q narrows the band enough for the noise to take on a pitch, which sinks with the cutoff from
    // 1800 to 1100 Hz.
    AddNoise(b, rng, {.start = 1.15, .duration = 0.6, .env = Envelope(0.15, 0.4, 0.6, 0.3), .mode = FilterMode::BandPass,
                      .cutoffHz = 1800.0, .cutoffEndHz = 1100.0, .q = 3.0, .gain = 0.5});
    return Finish(std::move(b), 0.03, 0.7);
}

}  // namespace synth::voice
