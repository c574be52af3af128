/*
 * Tests the WAV encoder and decoder on a tiny file built in memory. The first test sends samples
 * through both, the second pins down the loudness figure, and the last one damages a good file in
 * one way at a time. The decoder has to be strict, because other tests take its answer as proof
 * that an asset is sound.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/synth/WavFile.h"

namespace {

using namespace synth;

// Five samples, both 16-bit extremes included, make 10 bytes of data after a 44-byte header. The
// byte offsets in the damage list below count on this layout.
std::vector<uint8_t> SampleFile() { return WavFile::Encode(22050, {0, 1000, -1000, 32767, -32768}); }

TEST(WavFile, RoundTripsSamplesAndRate) {
    std::string error;
    const auto data = WavFile::Decode(SampleFile(), error);
    ASSERT_TRUE(data.has_value()) << error;
    EXPECT_EQ(data->sampleRate, 22050);
    EXPECT_EQ(data->samples, (std::vector<int16_t>{0, 1000, -1000, 32767, -32768}));
    EXPECT_NEAR(data->Seconds(), 5.0 / 22050.0, 1e-12);
}

TEST(WavFile, RmsOfSilenceAndOfFullScale) {
    EXPECT_EQ((WavData{22050, std::vector<int16_t>(100, 0)}).Rms(), 0.0);
    // The tolerance leaves room for full scale being taken as 32768 rather than 32767.
    EXPECT_NEAR((WavData{22050, {32767, -32767, 32767, -32767}}).Rms(), 1.0, 1e-4);
    EXPECT_EQ((WavData{22050, {}}).Rms(), 0.0);
}

// Each damage must be refused: the asset test relies on Decode to call a file broken.
TEST(WavFile, RefusesDamagedOrForeignFiles) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // The truncated and trailing cases change the length by two bytes, one whole sample, so an odd
    // size is not what gives them away.
    const std::vector<Case> cases = {
        {"truncated header", [](auto& f) { f.resize(30); }},
        {"truncated data", [](auto& f) { f.pop_back(); f.pop_back(); }},
        {"not RIFF", [](auto& f) { f[0] = 'X'; }},
        {"not WAVE", [](auto& f) { f[8] = 'A'; }},
        {"no data chunk", [](auto& f) { f[36] = 'l'; }},
        {"stereo", [](auto& f) { f[22] = 2; }},
        {"8-bit", [](auto& f) { f[34] = 8; }},
        {"compressed", [](auto& f) { f[20] = 3; }},
        {"zero rate", [](auto& f) { f[24] = f[25] = f[26] = f[27] = 0; }},
        {"byte rate off", [](auto& f) { f[28] ^= 1; }},
        {"trailing bytes", [](auto& f) { f.push_back(0); f.push_back(0); }},
    };
    for (const Case& c : cases) {
        // A fresh copy each time, so one case's damage does not hide the next one's.
        std::vector<uint8_t> file = SampleFile();
        c.damage(file);
        std::string error;
        EXPECT_FALSE(WavFile::Decode(file, error).has_value()) << c.what;
        // A refusal must carry a reason, since callers print it as the explanation.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
