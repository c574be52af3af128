/*
 * Renders tones, noise and vowels sample by sample and adds them to a buffer, so events may
 * overlap freely. Each loop makes a source sample, filters it, weights it by envelope and gain,
 * and mixes it in at the event's start. Oscillators and filters are created per call, so events
 * share no state except the buffer and, for noise and vowels, the caller's rng. Finish belongs
 * after the last event, since it rescales the whole buffer.
 */
#include "tools/synth/Voices.h"

#include <array>

#include "tools/synth/SynthMath.h"

namespace synth {

namespace {

// Centre frequencies in Hz, lowest first; the index matches kLevels and kBandwidths in AddVowel.
struct Formants {
    std::array<double, 3> hz;
};

Formants FormantsOf(Vowel v) {
    switch (v) {
        case Vowel::A:
            return {{730.0, 1090.0, 2440.0}};
        case Vowel::E:
            return {{530.0, 1840.0, 2480.0}};
        case Vowel::I:
            return {{300.0, 2250.0, 3000.0}};
        case Vowel::O:
            return {{570.0, 840.0, 2410.0}};
        case Vowel::U:
            return {{320.0, 870.0, 2240.0}};
    }
    // Reached only when v holds a value outside the enumerators; it then sounds like A.
    return {{730.0, 1090.0, 2440.0}};
}

// Pitch along a glide: exponential from start to end over the gate, then held.
double GlideHz(double startHz, double endHz, double t, double gate) {
    // An end of 0 means no glide, and returning here also keeps the logarithm and the division
    // below defined.
    if (endHz <= 0.0 || gate <= 0.0) {
        return startHz;
    }
    // The clamp holds the final pitch while the release rings on after the gate.
    const double x = math::Clamp(t / gate, 0.0, 1.0);
    // Equal times give equal pitch ratios: halfway from 470 to 280 Hz is sqrt(470 * 280), about
    // 363 Hz, not the linear 375.
    return startHz * math::Exp(x * math::Log(endHz / startHz));
}

// Swings the pitch both ways by a ratio, so the width in semitones stays the same along a glide. A
// width of 0.6 peaks at 2^0.05, about 3.5 percent above hz.
double Vibrato(double hz, double rate, double semitones, double t) {
    if (rate <= 0.0 || semitones == 0.0) {
        return hz;
    }
    return hz * math::Pow2(semitones / 12.0 * math::SinTurns(rate * t));
}

}  // namespace

void AddTone(AudioBuffer& buffer, const ToneSpec& params) {
    const int rate = buffer.SampleRate();
    Oscillator osc(params.wave, rate);
    // Built even for an unfiltered tone, so 1000 Hz just gives the constructor a positive cutoff;
    // the loop then skips the filter.
    Filter lowpass(FilterMode::LowPass, rate, params.lowpassHz > 0.0 ? params.lowpassHz : 1000.0, params.q);
    const std::size_t first = buffer.IndexOf(params.start);
    // Runs for the envelope's whole tail, not just the gate, or the release would be cut off.
    const std::size_t count = buffer.IndexOf(params.env.Tail(params.duration));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = Vibrato(GlideHz(params.startHz, params.endHz, t, params.duration), params.vibratoHz,
                                  params.vibratoSemitones, t);
        double s = osc.Next(hz);
        if (params.lowpassHz > 0.0) {
            if (params.lowpassEndHz > 0.0) {
                lowpass.SetCutoff(GlideHz(params.lowpassHz, params.lowpassEndHz, t, params.duration));
            }
            s = lowpass.Process(s);
        }
        buffer.Add(first + i, s * params.env.At(t, params.duration) * params.gain);
    }
}

void AddNoise(AudioBuffer& buffer, SynthRandom& rng, const NoiseSpec& params) {
    const int rate = buffer.SampleRate();
    Filter filter(params.mode, rate, params.cutoffHz, params.q);
    const std::size_t first = buffer.IndexOf(params.start);
    const std::size_t count = buffer.IndexOf(params.env.Tail(params.duration));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        if (params.cutoffEndHz > 0.0) {
            filter.SetCutoff(GlideHz(params.cutoffHz, params.cutoffEndHz, t, params.duration));
        }
        double source = rng.Signed();
        if (params.density < 1.0) {
            // A density of 0.01 keeps about one sample in a hundred, four times louder to make up
            // for the silence between. The extra draw happens only below 1, so crossing that limit
            // also shifts the random values of later events.
            source = rng.Chance(params.density) ? source * 4.0 : 0.0;
        }
        buffer.Add(first + i, filter.Process(source) * params.env.At(t, params.duration) * params.gain);
    }
}

void AddVowel(AudioBuffer& buffer, SynthRandom& rng, const VowelSpec& params) {
    const int rate = buffer.SampleRate();
    const Formants from = FormantsOf(params.from);
    const Formants to = FormantsOf(params.to);
    constexpr std::array<double, 3> kLevels{1.0, 0.55, 0.25};
    constexpr std::array<double, 3> kBandwidths{90.0, 110.0, 160.0};
    // These cutoffs never reach the sound: the loop sets the shifted centre before each filter's
    // first sample.
    std::array<Filter, 3> formant{Filter(FilterMode::BandPass, rate, from.hz[0]),
                                  Filter(FilterMode::BandPass, rate, from.hz[1]),
                                  Filter(FilterMode::BandPass, rate, from.hz[2])};
    Oscillator glottis(Waveform::Saw, rate);
    Filter tilt(FilterMode::LowPass, rate, 3500.0);
    const std::size_t first = buffer.IndexOf(params.start);
    const std::size_t count = buffer.IndexOf(params.env.Tail(params.duration));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Position between the two vowels, held at 1 during the release. The formants move
        // linearly while the pitch glides exponentially.
        const double x = math::Clamp(t / params.duration, 0.0, 1.0);
        const double hz = Vibrato(GlideHz(params.startHz, params.endHz, t, params.duration), params.vibratoHz,
                                  params.vibratoSemitones, t);
        // Breath replaces voice instead of adding to it: 0.25 mixes 0.75 sawtooth with 0.25 noise.
        // Both pass through the same formants, so even the breath carries the vowel's colour.
        const double source = tilt.Process((1.0 - params.breath) * glottis.Next(hz) + params.breath * rng.Signed());
        double s = 0.0;
        for (std::size_t f = 0; f < formant.size(); ++f) {
            const double centre = math::Lerp(from.hz[f], to.hz[f], x) * params.formantShift;
            formant[f].SetCutoff(centre);
            // Q is centre over bandwidth, which keeps the width in Hz constant as the centre
            // moves. Halfway from A to O at a shift of 1.18, the first formant is 650 * 1.18 = 767
            // Hz, giving a Q of about 8.5.
            formant[f].SetResonance(centre / kBandwidths[f]);
            s += formant[f].Process(source) * kLevels[f];
        }
        buffer.Add(first + i, s * params.env.At(t, params.duration) * params.gain * 3.0);
    }
}

void AddThump(AudioBuffer& buffer, double start, double hz, double decay, double gain) {
    ToneSpec body;
    body.start = start;
    // The drop ends before the decay does: with hz 60 and decay 0.2, the pitch falls from 150 to
    // 60 Hz in 0.12 s and then stays at 60.
    body.duration = decay * 0.6;
    body.startHz = hz * 2.5;
    body.endHz = hz;
    body.env = Envelope::Percussive(0.002, decay);
    body.gain = gain;
    AddTone(buffer, body);
}

AudioBuffer Finish(AudioBuffer buffer, double fadeOutSeconds, double peak) {
    // The fade must come first: if the loudest sample lies in a faded edge, normalizing earlier
    // would leave the clip below `peak`.
    buffer.FadeEdges(0.001, fadeOutSeconds);
    buffer.Normalize(peak);
    return buffer;
}

}  // namespace synth
