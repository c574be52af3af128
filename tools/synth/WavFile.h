#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace synth {

// Decoded contents of a 16-bit PCM mono WAV file.
struct WavData {
    int sampleRate = 0;
    std::vector<int16_t> samples;

    [[nodiscard]] double Seconds() const;
    // Root mean square level on a 0..1 scale.
    [[nodiscard]] double Rms() const;
};

// Writes and reads the one WAV layout the game ships: RIFF, a 16-byte "fmt " chunk of PCM, mono,
// 16 bits, then "data". Reading is strict (anything else is refused with a reason) so that a
// damaged or foreign file in assets/audio/ is caught by the tests rather than played as noise.
class WavFile {
public:
    [[nodiscard]] static std::vector<uint8_t> Encode(int sampleRate, const std::vector<int16_t>& samples);
    // The decoded file, or none with `error` set to what is wrong with it.
    [[nodiscard]] static std::optional<WavData> Decode(const std::vector<uint8_t>& bytes, std::string& error);
};

}  // namespace synth
