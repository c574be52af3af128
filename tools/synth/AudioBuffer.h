#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

// Every clip the game ships is rendered at this rate: plenty for effects and small enough to keep
// the music files light.
inline constexpr int kSampleRate = 22050;

// A mono clip being rendered, in floating point until it is written out. Voices mix into it at a
// sample index; a looping buffer wraps writes past its end round to the start, so notes that ring
// over the bar line fade into the loop's beginning instead of being cut.
class AudioBuffer {
public:
    AudioBuffer(int sampleRate, double seconds, bool looping = false);

    [[nodiscard]] int SampleRate() const { return sampleRate; }
    [[nodiscard]] std::size_t Size() const { return samples.size(); }
    [[nodiscard]] double Seconds() const;
    [[nodiscard]] bool IsLooping() const { return looping; }
    [[nodiscard]] double At(std::size_t index) const { return samples[index]; }
    [[nodiscard]] std::size_t IndexOf(double seconds) const;

    // Adds to the sample at `index`; past the end it wraps when looping and is dropped otherwise.
    void Add(std::size_t index, double value);
    void Scale(double gain);
    // Scales so the loudest sample reaches `peak` (a silent buffer is left alone).
    void Normalize(double peak);
    // Short linear fades at both ends so a one-shot starts and stops without a click.
    void FadeEdges(double fadeInSeconds, double fadeOutSeconds);
    // Soft saturation: keeps dense mixes under full scale without hard clipping.
    void SoftClip(double drive);
    // Mixes another buffer in, starting at `offsetSeconds`.
    void Mix(const AudioBuffer& other, double offsetSeconds, double gain);

    [[nodiscard]] double Peak() const;
    [[nodiscard]] double Rms() const;
    // 16-bit PCM with rounding to nearest and clamping to the legal range.
    [[nodiscard]] std::vector<int16_t> ToPcm16() const;

private:
    int sampleRate;
    bool looping;
    std::vector<double> samples;
};

}  // namespace synth
