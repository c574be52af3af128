/*
 * Stores a clip's samples and converts between seconds and sample indices. Voices and Mix write
 * through Add, which decides what happens past the end; level changes and fades then work on the
 * whole buffer, and ToPcm16 makes the final integer copy without changing it.
 */
#include "tools/synth/AudioBuffer.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/SynthMath.h"

namespace synth {

AudioBuffer::AudioBuffer(int sampleRate, double seconds, bool looping)
    : sampleRate(sampleRate), looping(looping),
      samples(static_cast<std::size_t>(std::floor(seconds * sampleRate + 0.5)), 0.0) {}

double AudioBuffer::Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }

// Rounds to the nearest sample; zero and negative times give index 0, so the cast never sees a
// negative value.
std::size_t AudioBuffer::IndexOf(double seconds) const {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::floor(seconds * sampleRate + 0.5));
}

void AudioBuffer::Add(std::size_t index, double value) {
    if (index < samples.size()) {
        samples[index] += value;
    } else if (looping && !samples.empty()) {
        samples[index % samples.size()] += value;
    }
}

void AudioBuffer::Scale(double gain) {
    for (double& s : samples) {
        s *= gain;
    }
}

void AudioBuffer::Normalize(double peak) {
    const double current = Peak();
    if (current > 0.0) {
        Scale(peak / current);
    }
}

void AudioBuffer::FadeEdges(double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t n = samples.size();
    const std::size_t in = std::min(n, IndexOf(fadeInSeconds));
    const std::size_t out = std::min(n, IndexOf(fadeOutSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        // Starts at exactly zero and climbs towards full level. Both fades are capped at the
        // clip's length, and where they overlap both gains apply.
        samples[i] *= static_cast<double>(i) / static_cast<double>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        samples[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
    }
}

void AudioBuffer::SoftClip(double drive) {
    // Dividing by tanh(drive) maps full scale onto itself, so 1.0 stays 1.0. The drive must not be
    // zero.
    const double norm = math::Tanh(drive);
    for (double& s : samples) {
        s = math::Tanh(s * drive) / norm;
    }
}

// Pairs samples by index without resampling, so both buffers need the same rate.
void AudioBuffer::Mix(const AudioBuffer& other, double offsetSeconds, double gain) {
    const std::size_t offset = IndexOf(offsetSeconds);
    for (std::size_t i = 0; i < other.Size(); ++i) {
        Add(offset + i, other.At(i) * gain);
    }
}

double AudioBuffer::Peak() const {
    double peak = 0.0;
    for (const double s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

double AudioBuffer::Rms() const {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const double s : samples) {
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

std::vector<int16_t> AudioBuffer::ToPcm16() const {
    std::vector<int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Scaling by 32767 maps 1.0 to 32767 and -1.0 to -32767; louder samples are clamped before
        // the cast.
        const double scaled = math::Clamp(std::floor(samples[i] * 32767.0 + 0.5), -32768.0, 32767.0);
        pcm[i] = static_cast<int16_t>(scaled);
    }
    return pcm;
}

}  // namespace synth
