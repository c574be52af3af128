/*
 * Synthesises the noises of household props by layering simple sources. Each function creates a
 * buffer, mixes tones, filtered noise, thumps or its own sample loop into it, and moves it into
 * Finish for the return value. Layers are placed by start times and may overlap. Random values
 * come from the caller's generator, so the order of the drawing calls is part of the result:
 * swapping two noise layers changes both.
 */
#include "tools/synth/PropSounds.h"

#include "tools/synth/SynthMath.h"
#include "tools/synth/Voices.h"

namespace synth::prop {

namespace {

// Rising bubbles: short sine blips at random moments.
void AddBubbles(AudioBuffer& b, SynthRandom& rng, double from, double to, int count, double gain) {
    for (int i = 0; i < count; ++i) {
        // Three draws per bubble, in the fixed order pitch, time, level. Adding or moving one
        // changes the bubbles after it and whatever the caller draws next.
        const double hz = rng.Range(250.0, 700.0);
        const double at = rng.Range(from, to);
        const double level = gain * rng.Range(0.5, 1.0);
        // The pitch glides up by a factor of 1.8, so a bubble drawn at 400 Hz ends at 720 Hz. The
        // range from..to limits only the start, and a late bubble still sounds past its end.
        AddTone(b, {.start = at, .duration = 0.03, .startHz = hz, .endHz = hz * 1.8,
                    .env = Envelope::Percussive(0.003, 0.05), .gain = level});
    }
}

// A smooth hump from 0 to 1 and back over [start, start + length].
double Hump(double t, double start, double length) {
    const double x = (t - start) / length;
    // Returning 0 outside the span lets callers add several humps without testing which one is
    // active.
    if (x <= 0.0 || x >= 1.0) {
        return 0.0;
    }
    // The squared sine has zero slope at both ends, so whatever it drives starts and stops without
    // a kink. A quarter of the way in it gives 0.5, and halfway 1.
    const double s = math::Sin(math::kPi * x);
    return s * s;
}

}  // namespace

AudioBuffer GlueSquelch(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.75);
    // Two squishes: a low buzz and noise through a narrow band that swings up and back down.
    Filter band(FilterMode::BandPass, kSampleRate, 300.0, 6.0);
    // The oscillator and the filter both carry state from sample to sample, so each must be run
    // exactly once per pass, in order.
    Oscillator buzz(Waveform::Saw, kSampleRate);
    // 0.62 is where the second hump ends, 0.26 + 0.36; keep the two in step when changing the
    // timing.
    const std::size_t n = b.IndexOf(0.62);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The humps overlap from 0.26 to 0.3. At 0.28 they add up to only about 0.07, which drops
        // the cutoff to roughly 375 Hz and separates the two squishes.
        const double squish = Hump(t, 0.0, 0.3) + Hump(t, 0.26, 0.36);
        band.SetCutoff(280.0 + 1300.0 * squish);
        const double source = 0.6 * buzz.Next(75.0 + 40.0 * squish) + 0.5 * rng.Signed();
        // The constant 0.15 keeps a little sound in the dip between the squishes, where the hump
        // sum is almost 0.
        b.Add(i, band.Process(source) * (0.15 + squish));
    }
    AddBubbles(b, rng, 0.05, 0.55, 6, 0.12);
    return Finish(std::move(b), 0.03, 0.7);
}

AudioBuffer DoorCreak(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 1.3);
    // Stick-slip of a dry hinge: an irregular train of ticks whose rate wanders, ringing the
    // resonances of the door leaf.
    Filter low(FilterMode::BandPass, kSampleRate, 620.0, 12.0);
    Filter mid(FilterMode::BandPass, kSampleRate, 1380.0, 10.0);
    Filter high(FilterMode::BandPass, kSampleRate, 2450.0, 8.0);
    Filter soften(FilterMode::LowPass, kSampleRate, 2800.0);
    const Envelope env(0.12, 0.9, 0.7, 0.12);
    const double gate = 1.05;
    // Starting at 0 makes the very first sample a tick.
    double nextTick = 0.0;
    const std::size_t n = b.IndexOf(env.Tail(gate));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double tick = 0.0;
        if (t >= nextTick) {
            tick = 0.6 + 0.4 * rng.Unit();
            // The rate cannot fall below 30 - 20 = 10 ticks per second, so the division below
            // always gives a finite, positive interval. It cannot pass 110 either, which keeps
            // ticks many samples apart.
            const double rate = 30.0 + 60.0 * Hump(t, 0.0, gate) + 20.0 * math::SinTurns(3.1 * t);
            // Added to the planned time rather than to t, so rounding to whole samples does not
            // build up. At t = 0 the rate is 30, and the next tick follows after 0.65/30 to
            // 1.35/30, about 22 to 45 ms.
            nextTick += (1.0 + 0.35 * rng.Signed()) / rate;
        }
        // The filters run on silent samples too, since their ringing between ticks is most of the
        // creak.
        const double s = soften.Process(low.Process(tick) + 0.7 * mid.Process(tick) + 0.35 * high.Process(tick));
        b.Add(i, s * env.At(t, gate));
    }
    return Finish(std::move(b), 0.03, 0.7);
}

AudioBuffer DoorClose(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.5);
    // The thump and the first noise burst start together and merge into one slam; the latch comes
    // 0.04 later so that it is heard apart.
    AddThump(b, 0.0, 65.0, 0.25, 0.9);
    AddNoise(b, rng, {.duration = 0.02, .env = Envelope::Percussive(0.001, 0.1), .mode = FilterMode::BandPass,
                      .cutoffHz = 450.0, .q = 2.0, .gain = 0.8});
    AddNoise(b, rng, {.start = 0.04, .duration = 0.01, .env = Envelope::Percussive(0.001, 0.04),
                      .mode = FilterMode::BandPass, .cutoffHz = 2200.0, .q = 3.0, .gain = 0.3});  // the latch
    return Finish(std::move(b), 0.03, 0.8);
}

AudioBuffer CameraAlarm(SynthRandom& /*rng*/, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.85);
    // Two-tone electronic beeps, high-low, four times.
    for (int i = 0; i < 6; ++i) {
        // Even steps take the high tone and odd ones the low. Each beep is gated for 0.09 of its
        // 0.13 slot, which leaves a short gap before the next.
        AddTone(b, {.wave = Waveform::Square, .start = 0.13 * i, .duration = 0.09,
                    .startHz = i % 2 == 0 ? 1760.0 : 1318.5, .env = Envelope(0.003, 0.2, 0.9, 0.01), .gain = 0.35,
                    .lowpassHz = 5000.0});
    }
    return Finish(std::move(b), 0.03, 0.6);
}

AudioBuffer CameraDisable(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.8);
    // The lowpass falls along with the pitch, so the tone grows duller as it sinks and sounds like
    // power draining away.
    AddTone(b, {.wave = Waveform::Square, .duration = 0.55, .startHz = 1400.0, .endHz = 60.0,
                .env = Envelope(0.005, 0.6, 0.7, 0.1), .gain = 0.35, .lowpassHz = 3500.0, .lowpassEndHz = 300.0});
    AddNoise(b, rng, {.duration = 0.5, .env = Envelope(0.005, 0.5, 0.4, 0.1), .mode = FilterMode::HighPass,
                      .cutoffHz = 2500.0, .gain = 0.5, .density = 0.05});
    return Finish(std::move(b), 0.03, 0.65);
}

AudioBuffer CameraShutter(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.3);
    AddNoise(b, rng, {.duration = 0.004, .env = Envelope::Percussive(0.0003, 0.02), .mode = FilterMode::BandPass,
                      .cutoffHz = 3400.0, .q = 2.0, .gain = 0.9});
    // The second click sits an octave below the first, 1700 against 3400 Hz, so the pair reads as
    // opening and closing.
    AddNoise(b, rng, {.start = 0.07, .duration = 0.006, .env = Envelope::Percussive(0.0003, 0.035),
                      .mode = FilterMode::BandPass, .cutoffHz = 1700.0, .q = 2.0, .gain = 0.8});
    AddTone(b, {.wave = Waveform::Triangle, .start = 0.1, .duration = 0.12, .startHz = 2600.0, .endHz = 3400.0,
                .env = Envelope(0.01, 0.2, 0.5, 0.03), .gain = 0.08});  // the film winder
    return Finish(std::move(b), 0.03, 0.7);
}

AudioBuffer WaterSplash(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.9);
    // The closing cutoff takes the splash from a bright slap to a dull wash, while the bubbles
    // start just after the impact.
    AddNoise(b, rng, {.duration = 0.06, .env = Envelope::Percussive(0.003, 0.4), .mode = FilterMode::LowPass,
                      .cutoffHz = 5000.0, .cutoffEndHz = 700.0, .gain = 0.8});
    AddThump(b, 0.0, 110.0, 0.08, 0.35);
    AddBubbles(b, rng, 0.05, 0.65, 9, 0.25);
    return Finish(std::move(b), 0.03, 0.75);
}

AudioBuffer ToiletFlush(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 2.0);
    AddNoise(b, rng, {.duration = 0.03, .env = Envelope::Percussive(0.001, 0.05), .mode = FilterMode::BandPass,
                      .cutoffHz = 1500.0, .q = 3.0, .gain = 0.6});  // the lever
    // The rush is gated until 0.08 + 1.1 = 1.18 and the draining noise enters at 0.9, so the two
    // cross over without a hole.
    AddNoise(b, rng, {.start = 0.08, .duration = 1.1, .env = Envelope(0.15, 1.0, 0.7, 0.5), .mode = FilterMode::BandPass,
                      .cutoffHz = 500.0, .cutoffEndHz = 1700.0, .q = 1.2, .gain = 0.7});
    AddNoise(b, rng, {.start = 0.9, .duration = 0.6, .env = Envelope(0.1, 0.5, 0.6, 0.3), .mode = FilterMode::LowPass,
                      .cutoffHz = 1200.0, .cutoffEndHz = 300.0, .gain = 0.6});
    AddBubbles(b, rng, 0.9, 1.7, 10, 0.2);
    return Finish(std::move(b), 0.03, 0.7);
}

AudioBuffer CakeSplat(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.55);
    AddThump(b, 0.0, 110.0, 0.1, 0.6);
    AddNoise(b, rng, {.duration = 0.05, .env = Envelope::Percussive(0.002, 0.22), .mode = FilterMode::LowPass,
                      .cutoffHz = 1600.0, .cutoffEndHz = 300.0, .gain = 0.9});
    // A narrower band sliding down just after the impact adds the wet smear to the dull thud.
    AddNoise(b, rng, {.start = 0.02, .duration = 0.15, .env = Envelope(0.01, 0.2, 0.4, 0.08),
                      .mode = FilterMode::BandPass, .cutoffHz = 700.0, .cutoffEndHz = 250.0, .q = 5.0, .gain = 0.8});
    return Finish(std::move(b), 0.03, 0.8);
}

AudioBuffer ElectricZap(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.7);
    // At 47 Hz the vibrato is too fast to follow as a change of pitch and is heard as a rough
    // buzz.
    AddTone(b, {.wave = Waveform::Square, .duration = 0.5, .startHz = 110.0, .env = Envelope(0.003, 0.5, 0.6, 0.08),
                .gain = 0.4, .vibratoHz = 47.0, .vibratoSemitones = 4.0, .lowpassHz = 3000.0});
    AddNoise(b, rng, {.duration = 0.5, .env = Envelope(0.002, 0.4, 0.5, 0.08), .mode = FilterMode::HighPass,
                      .cutoffHz = 2000.0, .gain = 0.6, .density = 0.12});
    return Finish(std::move(b), 0.03, 0.7);
}

AudioBuffer TrapSpring(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.9);
    // "Boing": a wobbling tone sinking to rest, after the snap of the release.
    AddNoise(b, rng, {.duration = 0.004, .env = Envelope::Percussive(0.0003, 0.015), .mode = FilterMode::HighPass,
                      .cutoffHz = 2500.0, .gain = 0.6});
    // At 11 Hz, by contrast, the ear can follow the wobble, while the pitch sinks by nearly an
    // octave.
    AddTone(b, {.wave = Waveform::Triangle, .duration = 0.5, .startHz = 330.0, .endHz = 170.0,
                .env = Envelope::Percussive(0.003, 0.75), .gain = 0.6, .vibratoHz = 11.0, .vibratoSemitones = 2.0});
    return Finish(std::move(b), 0.03, 0.75);
}

AudioBuffer WhoopeeCushion(SynthRandom& rng, int /*variant*/) {
    AudioBuffer b(kSampleRate, 0.8);
    AddTone(b, {.wave = Waveform::Saw, .duration = 0.55, .startHz = 125.0, .endHz = 72.0,
                .env = Envelope(0.02, 0.6, 0.7, 0.1), .gain = 0.6, .vibratoHz = 24.0, .vibratoSemitones = 3.0,
                .lowpassHz = 900.0, .q = 2.0});
    // Shares the tone's duration and all but the third envelope value, so the breath swells and
    // fades with the buzz. Change both together.
    AddNoise(b, rng, {.duration = 0.55, .env = Envelope(0.02, 0.6, 0.5, 0.1), .mode = FilterMode::LowPass,
                      .cutoffHz = 600.0, .gain = 0.3});
    return Finish(std::move(b), 0.03, 0.75);
}

}  // namespace synth::prop
