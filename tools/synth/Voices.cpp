#include "tools/synth/Voices.h"

#include <array>

#include "tools/synth/SynthMath.h"

namespace synth {

namespace {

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
    return {{730.0, 1090.0, 2440.0}};
}

// Pitch along a glide: exponential from start to end over the gate, then held.
double GlideHz(double startHz, double endHz, double t, double gate) {
    if (endHz <= 0.0 || gate <= 0.0) {
        return startHz;
    }
    const double x = math::Clamp(t / gate, 0.0, 1.0);
    return startHz * math::Exp(x * math::Log(endHz / startHz));
}

double Vibrato(double hz, double rate, double semitones, double t) {
    if (rate <= 0.0 || semitones == 0.0) {
        return hz;
    }
    return hz * math::Pow2(semitones / 12.0 * math::SinTurns(rate * t));
}

}  // namespace

void AddTone(AudioBuffer& buffer, const ToneSpec& spec) {
    const int rate = buffer.SampleRate();
    Oscillator osc(spec.wave, rate);
    Filter lowpass(FilterMode::LowPass, rate, spec.lowpassHz > 0.0 ? spec.lowpassHz : 1000.0, spec.q);
    const std::size_t first = buffer.IndexOf(spec.start);
    const std::size_t count = buffer.IndexOf(spec.env.Tail(spec.duration));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = Vibrato(GlideHz(spec.startHz, spec.endHz, t, spec.duration), spec.vibratoHz,
                                  spec.vibratoSemitones, t);
        double s = osc.Next(hz);
        if (spec.lowpassHz > 0.0) {
            if (spec.lowpassEndHz > 0.0) {
                lowpass.SetCutoff(GlideHz(spec.lowpassHz, spec.lowpassEndHz, t, spec.duration));
            }
            s = lowpass.Process(s);
        }
        buffer.Add(first + i, s * spec.env.At(t, spec.duration) * spec.gain);
    }
}

void AddNoise(AudioBuffer& buffer, SynthRandom& rng, const NoiseSpec& spec) {
    const int rate = buffer.SampleRate();
    Filter filter(spec.mode, rate, spec.cutoffHz, spec.q);
    const std::size_t first = buffer.IndexOf(spec.start);
    const std::size_t count = buffer.IndexOf(spec.env.Tail(spec.duration));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        if (spec.cutoffEndHz > 0.0) {
            filter.SetCutoff(GlideHz(spec.cutoffHz, spec.cutoffEndHz, t, spec.duration));
        }
        double source = rng.Signed();
        if (spec.density < 1.0) {
            source = rng.Chance(spec.density) ? source * 4.0 : 0.0;
        }
        buffer.Add(first + i, filter.Process(source) * spec.env.At(t, spec.duration) * spec.gain);
    }
}

void AddVowel(AudioBuffer& buffer, SynthRandom& rng, const VowelSpec& spec) {
    const int rate = buffer.SampleRate();
    const Formants from = FormantsOf(spec.from);
    const Formants to = FormantsOf(spec.to);
    constexpr std::array<double, 3> kLevels{1.0, 0.55, 0.25};
    constexpr std::array<double, 3> kBandwidths{90.0, 110.0, 160.0};
    std::array<Filter, 3> formant{Filter(FilterMode::BandPass, rate, from.hz[0]),
                                  Filter(FilterMode::BandPass, rate, from.hz[1]),
                                  Filter(FilterMode::BandPass, rate, from.hz[2])};
    Oscillator glottis(Waveform::Saw, rate);
    Filter tilt(FilterMode::LowPass, rate, 3500.0);
    const std::size_t first = buffer.IndexOf(spec.start);
    const std::size_t count = buffer.IndexOf(spec.env.Tail(spec.duration));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double x = math::Clamp(t / spec.duration, 0.0, 1.0);
        const double hz = Vibrato(GlideHz(spec.startHz, spec.endHz, t, spec.duration), spec.vibratoHz,
                                  spec.vibratoSemitones, t);
        const double source = tilt.Process((1.0 - spec.breath) * glottis.Next(hz) + spec.breath * rng.Signed());
        double s = 0.0;
        for (std::size_t f = 0; f < formant.size(); ++f) {
            const double centre = math::Lerp(from.hz[f], to.hz[f], x) * spec.formantShift;
            formant[f].SetCutoff(centre);
            formant[f].SetResonance(centre / kBandwidths[f]);
            s += formant[f].Process(source) * kLevels[f];
        }
        buffer.Add(first + i, s * spec.env.At(t, spec.duration) * spec.gain * 3.0);
    }
}

void AddThump(AudioBuffer& buffer, double start, double hz, double decay, double gain) {
    ToneSpec body;
    body.start = start;
    body.duration = decay * 0.6;
    body.startHz = hz * 2.5;
    body.endHz = hz;
    body.env = Envelope::Percussive(0.002, decay);
    body.gain = gain;
    AddTone(buffer, body);
}

AudioBuffer Finish(AudioBuffer buffer, double fadeOutSeconds, double peak) {
    buffer.FadeEdges(0.001, fadeOutSeconds);
    buffer.Normalize(peak);
    return buffer;
}

}  // namespace synth
