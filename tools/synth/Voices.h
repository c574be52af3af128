#pragma once
#include "tools/synth/AudioBuffer.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/SynthRandom.h"

// The building blocks every recipe is made of: pitched tones with glides, filtered noise bursts,
// and a small formant voice for the characters' shouts and laughs. Each one mixes into a buffer at
// a start time, so a recipe reads as a list of layered events.
namespace synth {

struct ToneSpec {
    Waveform wave = Waveform::Sine;
    double start = 0.0;
    double duration = 0.1;  // gate length; the envelope's release rings on after it
    double startHz = 440.0;
    double endHz = 0.0;  // glide target over the gate, exponential; 0 keeps the pitch
    Envelope env = Envelope::Percussive(0.005, 0.2);
    double gain = 0.5;
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
    double lowpassHz = 0.0;  // 0 leaves the tone unfiltered
    double lowpassEndHz = 0.0;
    double q = 0.707;
};

struct NoiseSpec {
    double start = 0.0;
    double duration = 0.1;
    Envelope env = Envelope::Percussive(0.002, 0.1);
    FilterMode mode = FilterMode::LowPass;
    double cutoffHz = 2000.0;
    double cutoffEndHz = 0.0;  // sweep target over the gate; 0 keeps the cutoff
    double q = 0.707;
    double gain = 0.5;
    double density = 1.0;  // below 1 the noise turns into sparse crackles
};

enum class Vowel { A, E, I, O, U };

struct VowelSpec {
    double start = 0.0;
    double duration = 0.2;
    double startHz = 140.0;
    double endHz = 0.0;
    Vowel from = Vowel::A;
    Vowel to = Vowel::A;
    Envelope env = Envelope(0.02, 0.3, 0.7, 0.08);
    double breath = 0.15;  // share of breath noise in the source, 0..1
    double formantShift = 1.0;  // above 1 a smaller, higher voice
    double gain = 0.5;
    double vibratoHz = 5.5;
    double vibratoSemitones = 0.15;
};

void AddTone(AudioBuffer& buffer, const ToneSpec& params);
void AddNoise(AudioBuffer& buffer, SynthRandom& rng, const NoiseSpec& params);
void AddVowel(AudioBuffer& buffer, SynthRandom& rng, const VowelSpec& params);
// A body thud: a sine dropping quickly in pitch, the core of kicks, steps and impacts.
void AddThump(AudioBuffer& buffer, double start, double hz, double decay, double gain);
// The last step of every one-shot recipe: click-free edges, then the loudest sample at `peak`.
[[nodiscard]] AudioBuffer Finish(AudioBuffer buffer, double fadeOutSeconds, double peak);

}  // namespace synth
