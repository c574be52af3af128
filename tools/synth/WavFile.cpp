/*
 * Converts between 16-bit samples and WAV bytes, entirely in memory. Encode appends the header
 * fields in order, and Decode reads them back at fixed offsets, so a change to the layout must be
 * made in both. Decode checks the length first, then the tags, sizes and format, and copies
 * samples only once all of them agree.
 */
#include "tools/synth/WavFile.h"

#include <cmath>
#include <cstring>

namespace synth {

namespace {

// 12 bytes of RIFF and WAVE, 24 of the "fmt " chunk and 8 of the "data" tag and size.
constexpr std::size_t kHeaderSize = 44;

// Lowest byte first, whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Copies exactly four characters, without a terminator, so `tag` must have at least four.
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// The caller must ensure that at + 3 is inside `in`. Widening before the shift keeps a high top
// byte from overflowing a signed int.
uint32_t GetU32(const std::vector<uint8_t>& in, std::size_t at) {
    return static_cast<uint32_t>(in[at]) | static_cast<uint32_t>(in[at + 1]) << 8 |
           static_cast<uint32_t>(in[at + 2]) << 16 | static_cast<uint32_t>(in[at + 3]) << 24;
}

uint16_t GetU16(const std::vector<uint8_t>& in, std::size_t at) {
    return static_cast<uint16_t>(in[at] | in[at + 1] << 8);
}

bool HasTag(const std::vector<uint8_t>& in, std::size_t at, const char* tag) {
    return std::memcmp(in.data() + at, tag, 4) == 0;
}

}  // namespace

// Mono, so one sample is one frame; a rate of 0 gives 0 instead of a division by zero.
double WavData::Seconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
}

double WavData::Rms() const {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const int16_t s : samples) {
        // Dividing by 32768 maps the lowest sample, -32768, to exactly -1.
        const double v = s / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

std::vector<uint8_t> WavFile::Encode(int sampleRate, const std::vector<int16_t>& samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36. For 100 samples,
    // dataBytes is 200, this field 236 and the file 244 bytes.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(sampleRate));
    PutU32(out, static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
    PutU16(out, 2);                                      // bytes per frame
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (const int16_t s : samples) {
        // The cast keeps the two's complement bits, so -1 is stored as FF FF and Decode's cast
        // restores it.
        PutU16(out, static_cast<uint16_t>(s));
    }
    return out;
}

std::optional<WavData> WavFile::Decode(const std::vector<uint8_t>& bytes, std::string& error) {
    // Must stay first: every fixed-offset read below relies on these 44 bytes, and so do the size
    // subtractions, which would otherwise wrap.
    if (bytes.size() < kHeaderSize) {
        error = "shorter than a WAV header";
        return std::nullopt;
    }
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE") || !HasTag(bytes, 12, "fmt ") ||
        !HasTag(bytes, 36, "data")) {
        error = "not a RIFF/WAVE file with fmt and data chunks";
        return std::nullopt;
    }
    if (GetU32(bytes, 4) != bytes.size() - 8) {
        error = "RIFF size does not match the file size";
        return std::nullopt;
    }
    if (GetU32(bytes, 16) != 16 || GetU16(bytes, 20) != 1 || GetU16(bytes, 22) != 1 || GetU16(bytes, 34) != 16) {
        error = "not 16-bit PCM mono";
        return std::nullopt;
    }
    const uint32_t rate = GetU32(bytes, 24);
    if (rate == 0 || GetU32(bytes, 28) != rate * 2 || GetU16(bytes, 32) != 2) {
        error = "inconsistent sample rate, byte rate or frame size";
        return std::nullopt;
    }
    const uint32_t dataBytes = GetU32(bytes, 40);
    // Requires the samples to fill the rest of the file exactly, so extra chunks after them are
    // refused and the loop below stays in bounds. A bare header with size 0 passes and yields no
    // samples.
    if (dataBytes % 2 != 0 || dataBytes != bytes.size() - kHeaderSize) {
        error = "data chunk size does not match the file size";
        return std::nullopt;
    }
    WavData data;
    data.sampleRate = static_cast<int>(rate);
    data.samples.resize(dataBytes / 2);
    for (std::size_t i = 0; i < data.samples.size(); ++i) {
        data.samples[i] = static_cast<int16_t>(GetU16(bytes, kHeaderSize + 2 * i));
    }
    return data;
}

}  // namespace synth
