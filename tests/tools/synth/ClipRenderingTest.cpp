/*
 * Checks the clip renderer from end to end: rendering is repeatable, the stored audio files match
 * what it produces now, different names sound different and music loops smoothly. The fixture
 * renders all clips once for the suite, and its tests read that shared result. Sound comparison
 * goes through the decoded WAV bytes and AudioFingerprint, with a limit measured from the recipes
 * themselves. The two tests at the end need no rendering and cover only how file names are formed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tools/synth/ClipCatalog.h"
#include "tools/synth/WavFile.h"
#include "tests/tools/synth/AudioFingerprint.h"

namespace {

namespace fs = std::filesystem;
using namespace synth;

fs::path AudioDir() { return fs::path(PRANKSTER_ASSETS_DIR) / "audio"; }

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A decoding failure is recorded and empty data returned, so a test can still get through the
// remaining clips.
WavData Decode(const RenderedClip& clip) {
    std::string error;
    auto data = WavFile::Decode(clip.wav, error);
    EXPECT_TRUE(data.has_value()) << clip.fileName << ": " << error;
    return data.value_or(WavData{});
}

class ClipRendering : public ::testing::Test {
protected:
    // Done once per suite rather than per test, since it renders the whole catalogue.
    static void SetUpTestSuite() { rendered = new std::vector<RenderedClip>(ClipCatalog::RenderAll()); }
    static void TearDownTestSuite() {
        delete rendered;
        rendered = nullptr;
    }

    // Valid between the suite's set-up and tear-down. The tests share it, so none of them may
    // change it.
    static std::vector<RenderedClip>* rendered;
};

std::vector<RenderedClip>* ClipRendering::rendered = nullptr;

TEST_F(ClipRendering, RenderingTwiceGivesTheSameBytes) {
    const std::vector<RenderedClip> again = ClipCatalog::RenderAll();
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(again.size(), rendered->size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].fileName, (*rendered)[i].fileName);
        // Compared inside EXPECT_TRUE so that a mismatch prints one line instead of two dumps of
        // the WAV bytes.
        EXPECT_TRUE(again[i].wav == (*rendered)[i].wav) << again[i].fileName << " differs between two renders";
    }
    EXPECT_EQ(ClipCatalog::ToJson(again), ClipCatalog::ToJson(*rendered));
}

// The committed files are what the tool makes today; a changed recipe needs scripts/make-audio.sh.
TEST_F(ClipRendering, CommittedAssetsAreUpToDate) {
    for (const RenderedClip& clip : *rendered) {
        EXPECT_TRUE(ReadBytes(AudioDir() / clip.fileName) == clip.wav)
            << clip.fileName << " is stale or missing: run scripts/make-audio.sh";
    }
    const std::vector<uint8_t> json = ReadBytes(AudioDir() / "catalog.json");
    EXPECT_EQ(std::string(json.begin(), json.end()), ClipCatalog::ToJson(*rendered)) << "catalog.json is stale";
}

TEST_F(ClipRendering, DistinctNamesSoundDistinct) {
    // Re-seeding a recipe gives the near-copy that a mix-up in the table would produce: the same
    // sound with other noise, the same style of tune with other notes. Every pair of different
    // names must stand clearly further apart than that.
    const auto pcm = [](const AudioBuffer& b) { return WavData{b.SampleRate(), b.ToPcm16()}; };
    // Holds the larger of the two reference distances: one from a sound effect, one from a tune.
    double reseeded = 0.0;
    for (const ClipRecipe& recipe : ClipCatalog::Recipes()) {
        if (recipe.name == "punch" || recipe.name == "GameMain") {
            // Fixed seeds keep the reference distance, and so the limit, the same from run to run.
            SynthRandom seedA(1);
            SynthRandom seedB(2);
            reseeded = std::max(reseeded, AudioFingerprint::Distance(AudioFingerprint::Of(pcm(recipe.render(seedA, 0))),
                                                   AudioFingerprint::Of(pcm(recipe.render(seedB, 0)))));
        }
    }
    // A limit of 0 would let nearly any pair pass, so renaming one of the reference recipes must
    // not go unnoticed when none is left.
    ASSERT_GT(reseeded, 0.0) << "the reference recipes are missing";
    // If re-seeding moves a recipe by 3, two different names must lie more than 6 apart.
    const double threshold = 2.0 * reseeded;

    // prints[i] belongs to (*rendered)[i]. Fingerprints are computed once here, because the pair
    // loop below uses each of them many times.
    std::vector<AudioFingerprint> prints;
    for (const RenderedClip& clip : *rendered) {
        prints.push_back(AudioFingerprint::Of(Decode(clip)));
    }
    for (std::size_t i = 0; i < rendered->size(); ++i) {
        for (std::size_t j = i + 1; j < rendered->size(); ++j) {
            const RenderedClip& a = (*rendered)[i];
            const RenderedClip& b = (*rendered)[j];
            // Applies to variants of one name as well: they may sound alike, but not be the same
            // bytes.
            EXPECT_FALSE(a.wav == b.wav) << a.fileName << " and " << b.fileName << " are identical";
            // Variants of one name are meant to resemble each other, so the distance limit holds
            // only across names.
            if (a.name != b.name) {
                EXPECT_GT(AudioFingerprint::Distance(prints[i], prints[j]), threshold) << a.fileName << " sounds like " << b.fileName;
            }
        }
    }
}

// A looping track must not click where its end runs into its start: the jump across the seam
// must look like any ordinary step between neighbouring samples of the track.
TEST_F(ClipRendering, MusicLoopsWithoutAClick) {
    for (const RenderedClip& clip : *rendered) {
        if (clip.section != ClipSection::Music) {
            continue;
        }
        const WavData data = Decode(clip);
        ASSERT_GT(data.samples.size(), 2u);
        std::vector<int> steps;
        for (std::size_t i = 1; i < data.samples.size(); ++i) {
            // The subtraction happens in int, so even a step from -32768 to 32767 fits.
            steps.push_back(std::abs(data.samples[i] - data.samples[i - 1]));
        }
        // Only the 99th percentile is needed, so a partial ordering is enough. Of 1000 steps it
        // picks index 990, which keeps a few extreme jumps from setting the limit.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const int typical = steps[steps.size() * 99 / 100];
        // Playback goes from the last sample straight to the first, so this difference is the step
        // heard at the seam.
        EXPECT_LE(std::abs(data.samples.front() - data.samples.back()), typical) << clip.fileName;
    }
}

TEST(ClipCatalogNames, FileStemsAreSimpleAscii) {
    // The last case fixes the underscore rules: a leading one is dropped, a double one collapses,
    // a trailing one stays. Stage2Music shows that a capital after a digit starts a new word.
    const std::map<std::string, std::string> cases = {
        {"PlayerKeuBiBat", "player_keu_bi_bat"}, {"Button_Click", "button_click"}, {"main_menu", "main_menu"},
        {"GameAngryMusic", "game_angry_music"},  {"BtnClick", "btn_click"},       {"Stage2Music", "stage2_music"},
        {"_Odd__Name_", "odd_name_"},
    };
    for (const auto& [name, stem] : cases) {
        EXPECT_EQ(ClipCatalog::FileStem(name), stem) << name;
    }
}

TEST(ClipCatalogNames, FileNamesAreUnique) {
    std::map<std::string, std::string> owner;
    for (const ClipRecipe& recipe : ClipCatalog::Recipes()) {
        for (int variant = 0; variant < recipe.variants; ++variant) {
            // Keyed by the file name over all recipes and variants, so a clash between two
            // variants of one recipe is found too.
            const auto [it, fresh] = owner.emplace(ClipCatalog::FileName(recipe, variant), recipe.name);
            EXPECT_TRUE(fresh) << recipe.name << " and " << it->second << " share " << it->first;
        }
    }
}

}  // namespace
