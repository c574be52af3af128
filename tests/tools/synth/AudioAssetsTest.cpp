/*
 * Checks the stored audio folder against its catalog.json and against the names the game plays.
 * The fixture loads the catalogue anew for each test, and the tests then go from a section to a
 * name to its list of files, decoding the WAVs where their content matters. Together they check
 * both directions: names lead to usable files, and WAV files lead back to a name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/synth/WavFile.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Every music track and sound name the game asks the audio manager for.
const std::vector<std::string> kMusicNames = {"main_menu", "GameMain", "GameBegin", "GameAngryMusic"};
// Compared with the catalogue's keys exactly, so case and underscores count. The list is kept by
// hand and has to grow with the game's calls.
const std::vector<std::string> kSoundNames = {"BtnClick", "BtnClose", "Button_Click", "OpenPopup",
                                              "UnlockSkin", "GameWin", "GameLose", "CatchPlayer",
                                              "PlayerKeuBiBat", "PlayerYes", "ToaXeLua", "SetupTrap"};

// Quieter than -40 dBFS on average would be inaudible on a phone speaker.
constexpr double kMinRms = 0.01;

fs::path AudioDir() { return fs::path(PRANKSTER_ASSETS_DIR) / "audio"; }

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AudioAssets : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can index the three
    // sections without checking them again.
    void SetUp() override {
        std::ifstream in(AudioDir() / "catalog.json");
        ASSERT_TRUE(in) << "missing " << (AudioDir() / "catalog.json");
        // With exceptions turned off by the last argument, bad JSON comes back as a discarded
        // value, which the next line turns into a readable failure.
        catalog = json::parse(in, nullptr, false);
        ASSERT_FALSE(catalog.is_discarded()) << "catalog.json is not valid JSON";
        for (const char* section : {"music", "sounds", "clips"}) {
            ASSERT_TRUE(catalog.contains(section) && catalog[section].is_object()) << "no section " << section;
        }
    }

    // Decodes a listed file strictly; fails the test with the reason when it cannot.
    synth::WavData Load(const std::string& file) const {
        std::string error;
        const auto data = synth::WavFile::Decode(ReadBytes(AudioDir() / file), error);
        // EXPECT rather than ASSERT, because fatal assertions cannot be used in a function that
        // returns a value. The caller gets empty data and goes on to the next file.
        EXPECT_TRUE(data.has_value()) << file << ": " << error;
        return data.value_or(synth::WavData{});
    }

    // Each section maps a name to an entry whose "files" array holds names relative to the audio
    // folder. Music entries also carry "length" in seconds, and the top level holds one
    // "sampleRate" for the whole set.
    json catalog;
};

TEST_F(AudioAssets, EveryNameTheGamePlaysIsListed) {
    for (const std::string& name : kMusicNames) {
        EXPECT_TRUE(catalog["music"].contains(name)) << "music " << name;
    }
    for (const std::string& name : kSoundNames) {
        EXPECT_TRUE(catalog["sounds"].contains(name)) << "sound " << name;
    }
}

TEST_F(AudioAssets, EveryListedFileIsAValidAudibleWav) {
    for (const char* section : {"music", "sounds", "clips"}) {
        for (const auto& [name, entry] : catalog[section].items()) {
            ASSERT_TRUE(entry.contains("files") && entry["files"].is_array()) << name;
            EXPECT_FALSE(entry["files"].empty()) << name << " has no clip";
            for (const json& file : entry["files"]) {
                const synth::WavData data = Load(file.get<std::string>());
                // One rate is expected of all clips, so a file rendered at another rate fails even
                // if it is valid in itself.
                EXPECT_EQ(data.sampleRate, catalog["sampleRate"].get<int>()) << file;
                EXPECT_GT(data.Seconds(), 0.05) << file;
                EXPECT_GT(data.Rms(), kMinRms) << file << " is (nearly) silent";
            }
        }
    }
}

TEST_F(AudioAssets, MusicLengthsMatchTheirFilesAndLoopLengths) {
    for (const auto& [name, entry] : catalog["music"].items()) {
        ASSERT_TRUE(entry.contains("length")) << name;
        const double length = entry["length"].get<double>();
        EXPECT_GE(length, 8.0) << name;
        EXPECT_LE(length, 30.0) << name;
        for (const json& file : entry["files"]) {
            // A millisecond of slack absorbs rounding in the written length; at 22050 Hz that is
            // about 22 samples.
            EXPECT_NEAR(Load(file.get<std::string>()).Seconds(), length, 0.001) << file;
        }
    }
}

// A WAV in the folder that no name lists is dead weight, usually left over from a rename.
TEST_F(AudioAssets, NoUnlistedWavFiles) {
    // One set spans all three sections, so a file shared between two names or two sections is
    // reported as listed twice.
    std::set<std::string> listed;
    for (const char* section : {"music", "sounds", "clips"}) {
        for (const auto& [name, entry] : catalog[section].items()) {
            for (const json& file : entry["files"]) {
                EXPECT_TRUE(listed.insert(file.get<std::string>()).second) << file << " listed twice";
            }
        }
    }
    // Looks at the top level of the folder only and compares bare file names, so catalogue entries
    // must not carry a subfolder.
    for (const auto& item : fs::directory_iterator(AudioDir())) {
        if (item.path().extension() == ".wav") {
            EXPECT_TRUE(listed.contains(item.path().filename().string())) << item.path() << " is not in the catalog";
        }
    }
}

}  // namespace
