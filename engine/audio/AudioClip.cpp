/*
 * Decodes a sound file by one of two routes and serves its samples at other pitches. Load either
 * probes the WAV through SDL alone, which yields just length and level, or has the mixer decode it
 * to the open device's format and keeps that chunk. ChunkAtPitch depends on the second route: it
 * resamples the kept chunk on the first request for a pitch and holds the copy until the clip is
 * destroyed.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

// Widening to int before abs lets -32768 become 32768, so the result runs from 0 to exactly 1; a
// largest sample of -16384 gives 0.5, and no samples give 0.
float PeakOf(const int16_t* samples, size_t count) {
    int peak = 0;
    for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return static_cast<float>(peak) / 32768.f;
}

// Reads a WAV file without a device: its length from the header, its level from the samples
// converted to 16 bits.
bool ProbeWav(const std::filesystem::path& file, float& length, float& peak, std::string& error) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &bytes)) {
        error = SDL_GetError();
        return false;
    }
    // 16-bit stereo makes 2 * 16 / 8 = 4 bytes a frame, so 176400 bytes at 44100 Hz last one
    // second.
    const int frameBytes = wav.channels * SDL_AUDIO_BITSIZE(wav.format) / 8;
    bool ok = wav.freq > 0 && frameBytes > 0;
    if (ok) {
        length = static_cast<float>(bytes / static_cast<Uint32>(frameBytes)) / static_cast<float>(wav.freq);
        SDL_AudioCVT cvt;
        // Channels and rate stay the same, so only the sample format changes and the length
        // computed above still holds.
        ok = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, wav.channels, wav.freq) >= 0;
        if (ok) {
            // SDL converts in place, so the buffer must have room for len * len_mult bytes, not
            // just the source bytes.
            std::vector<Uint8> work(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
            std::copy(buffer, buffer + bytes, work.begin());
            cvt.buf = work.data();
            cvt.len = static_cast<int>(bytes);
            ok = cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0;
            const int converted = cvt.needed ? cvt.len_cvt : static_cast<int>(bytes);
            if (ok) peak = PeakOf(reinterpret_cast<const int16_t*>(work.data()), static_cast<size_t>(converted) / 2);
        }
    }
    if (!ok) error = wav.freq > 0 ? SDL_GetError() : "no sample rate";
    SDL_FreeWAV(buffer);
    return ok;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file)
    : clipName(std::move(name)), filePath(std::move(file)) {}

AudioClip::~AudioClip() {
    // A pitched chunk borrows its samples from the map entry's vector, so this frees only the
    // chunk header.
    for (auto& [key, p] : pitched) Mix_FreeChunk(p.chunk);
    if (chunk) Mix_FreeChunk(chunk);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name, const std::filesystem::path& file, bool forDevice,
                                           std::string& error) {
    std::shared_ptr<AudioClip> clip(new AudioClip(name, file));
    if (!forDevice) {
        if (!ProbeWav(file, clip->lengthSeconds, clip->peakLevel, error)) return nullptr;
        return clip;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // PeakOf and the resampler read the chunk as native int16_t, so another format is refused; a
    // closed mixer also ends here.
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) {
        error = "the sound device is not open in 16-bit format";
        return nullptr;
    }
    clip->chunk = Mix_LoadWAV(file.string().c_str());
    if (!clip->chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    clip->channels = channels;
    const size_t sampleCount = clip->chunk->alen / sizeof(int16_t);
    clip->lengthSeconds = static_cast<float>(sampleCount / static_cast<size_t>(channels)) / static_cast<float>(frequency);
    clip->peakLevel = PeakOf(reinterpret_cast<const int16_t*>(clip->chunk->abuf), sampleCount);
    return clip;
}

Mix_Chunk* AudioClip::ChunkAtPitch(float pitch) const {
    if (!chunk) return nullptr;
    // Keys run from 100 to 10000; a pitch of 1.0004 rounds to 1000 and gets the original chunk
    // without a copy.
    const int key = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 10.f) * 1000.f));
    if (key == 1000) return chunk;
    if (auto it = pitched.find(key); it != pitched.end()) return it->second.chunk;

    // Linear resampling of the interleaved frames: playing the result at the device rate shifts the
    // pitch and the length together, as a tape played faster would.
    const double step = key / 1000.0;
    const auto* src = reinterpret_cast<const int16_t*>(chunk->abuf);
    const size_t srcFrames = chunk->alen / sizeof(int16_t) / static_cast<size_t>(channels);
    if (srcFrames == 0) return chunk;
    // 1000 frames become 500 at pitch 2 and 2000 at pitch 0.5.
    const auto dstFrames = static_cast<size_t>(static_cast<double>(srcFrames) / step);
    Pitched& p = pitched[key];
    // A source shorter than one step (5 frames at pitch 10) still gets one frame, left silent.
    p.samples.resize(std::max<size_t>(dstFrames, 1) * static_cast<size_t>(channels));
    for (size_t f = 0; f < dstFrames; ++f) {
        // At pitch 1.5, output frame 1 reads position 1.5, halfway between source frames 1 and 2;
        // past the end, the last frame repeats.
        const double at = static_cast<double>(f) * step;
        const auto i0 = std::min(static_cast<size_t>(at), srcFrames - 1);
        const size_t i1 = std::min(i0 + 1, srcFrames - 1);
        const double t = at - static_cast<double>(i0);
        for (int c = 0; c < channels; ++c) {
            const double a = src[i0 * channels + c];
            const double b = src[i1 * channels + c];
            p.samples[f * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    // The chunk points into p.samples, which must not be resized from here on; map nodes stay put
    // as other pitches are added.
    p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                static_cast<Uint32>(p.samples.size() * sizeof(int16_t)));
    return p.chunk;
}

}  // namespace eng
