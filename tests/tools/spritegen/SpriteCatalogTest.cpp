/*
 * Checks the stored sprite pictures against the code that draws them and against the names the
 * game expects. The first test redraws the whole catalogue into a temporary folder and compares
 * bytes; the later ones start from the stored index.json, which maps a picture's name to its file
 * relative to the sprites folder, and look at the names, the decoded pixels or both. The last test
 * covers the failure path, where the font cannot be loaded. The tests share just the paths and the
 * small read and decode helpers, so their order does not matter.
 */
#include "tools/spritegen/SpriteCatalog.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "tests/support/TestWorld.h"
#include "tools/spritegen/Canvas.h"
#include "tools/spritegen/LoadingArt.h"
#include "tools/spritegen/PngFile.h"

namespace fs = std::filesystem;
using spritegen::Canvas;
using spritegen::SpriteCatalog;

namespace {

const fs::path kSprites = fs::path(PRANKSTER_ASSETS_DIR) / "Resources" / "Sprites";
const std::string kFont = std::string(PRANKSTER_ASSETS_DIR) + "/fonts/DejaVuSans-Bold.ttf";

// Opened as binary so that line endings reach the byte comparison untranslated. A file that cannot
// be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Four bytes per pixel, row after row, so byte i + 3 is the alpha of the pixel starting at i. rgba
// stays empty when decoding fails.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

Picture Decode(const std::string& png) {
    Picture pic;
    int channels = 0;
    // The final 4 asks stb for RGBA whatever the file itself stores, which is what lets the tests
    // step through pixels four bytes at a time.
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                                static_cast<int>(png.size()), &pic.width, &pic.height, &channels, 4);
    if (data) {
        // The pixels are copied out before the free, because stb owns the buffer. Widening to
        // size_t first keeps the product out of int arithmetic.
        pic.rgba.assign(data, data + static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height) * 4);
        stbi_image_free(data);
    }
    return pic;
}

// An unreadable or malformed index makes parse throw, which fails the test that asked for it.
nlohmann::json CommittedIndex() { return nlohmann::json::parse(ReadFile(kSprites / "index.json")); }

}  // namespace

TEST(SpriteCatalog, RedrawingGivesTheCommittedFilesByteForByte) {
    const spritegen::GlyphFont font(kFont);
    ASSERT_TRUE(font.ok());
    testing_support::TempDir out;
    std::string error;
    ASSERT_TRUE(SpriteCatalog::WriteAll(out.path().string(), font, error)) << error;
    EXPECT_EQ(ReadFile(out.path() / "index.json"), ReadFile(kSprites / "index.json"))
        << "the catalogue changed: run scripts/make-sprites.sh";
    // These are bytes of PNG files, so a change in how they are encoded shows up here just as a
    // changed pixel does.
    for (const auto& entry : SpriteCatalog::All()) {
        EXPECT_EQ(ReadFile(out.path() / entry.file), ReadFile(kSprites / entry.file))
            << entry.file << " differs: run scripts/make-sprites.sh";
    }
    // And in one process, drawing the same picture twice gives the same pixels.
    const auto coin = SpriteCatalog::All().front();
    // A mismatch here would point to state carried from one Render call into the next, independent
    // of any stored file.
    EXPECT_EQ(SpriteCatalog::Render(coin, font), SpriteCatalog::Render(coin, font));
}

TEST(SpriteCatalog, EveryIndexedPictureIsOfItsSizeOfSeveralColoursAndUnlikeTheOthers) {
    const auto index = CommittedIndex();
    // Without a lower bound an empty index would skip the loop below and pass.
    ASSERT_GT(index.size(), 100u);
    // Icons are squares; only the loading screens are drawn at a size of their own.
    std::map<std::string, std::pair<int, int>> sizes;
    for (const auto& entry : SpriteCatalog::All()) sizes[entry.name] = {entry.width, entry.height};
    std::map<std::vector<uint8_t>, std::string> seen;
    for (const auto& [name, file] : index.items()) {
        const fs::path path = kSprites / file.get<std::string>();
        ASSERT_TRUE(fs::exists(path)) << name;
        const Picture pic = Decode(ReadFile(path));
        const bool screen = file.get<std::string>().starts_with("Loading/");
        ASSERT_EQ(pic.width, screen ? spritegen::LoadingArt::kWidth : Canvas::kSize) << name;
        ASSERT_EQ(pic.height, screen ? spritegen::LoadingArt::kHeight : Canvas::kSize) << name;
        // For a name the catalogue does not know, operator[] inserts a 0 by 0 size, so a stale
        // index entry fails here too.
        ASSERT_EQ(sizes[name], std::make_pair(pic.width, pic.height)) << name;
        // Each channel keeps its top three bits, packed into nine: (255, 128, 0) becomes 7, 4 and
        // 0, which pack to 448 + 32 + 0 = 480.
        std::set<uint32_t> colours;
        size_t opaque = 0;
        for (size_t i = 0; i < pic.rgba.size(); i += 4) {
            // Pixels with alpha below 200 count neither as covered area nor towards the colours.
            if (pic.rgba[i + 3] < 200) continue;
            ++opaque;
            // Coarse colours, so edge blends do not count as colours of their own.
            colours.insert(static_cast<uint32_t>(pic.rgba[i] >> 5) << 6 | (pic.rgba[i + 1] >> 5) << 3 |
                           (pic.rgba[i + 2] >> 5));
        }
        // The size divided by 4 is the pixel count, and a tenth of that must be covered: a 128 by
        // 128 picture would need more than 1638 such pixels.
        EXPECT_GT(opaque, pic.rgba.size() / 4 / 10) << name << " is mostly empty";
        EXPECT_GE(colours.size(), 3u) << name << " is nearly one colour";
        // The key is the decoded pixels, not the file's bytes. On a duplicate, emplace keeps the
        // earlier entry, so the message can name both pictures.
        const auto [it, fresh] = seen.emplace(pic.rgba, name);
        EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
    }
}

TEST(SpriteCatalog, EveryItemAScreenShowsHasAPictureNamedAfterIt) {
    // Read the member names straight from the enumeration, so a new item without a picture fails.
    const std::string header = ReadFile(fs::path(PRANKSTER_ASSETS_DIR) / ".." / "game" / "data" / "ItemID.h");
    ASSERT_FALSE(header.empty());
    // Captures Coin from a line such as "Coin = 12,". The pattern needs an explicit number and a
    // comma after it, so members have to be written in that style to be seen.
    const std::regex member(R"(^\s*(\w+)\s*=\s*\d+\s*,)", std::regex::multiline);
    // None is shown as no picture; the ads bonus counter is never shown.
    const std::set<std::string> unseen{"None", "HighAdsBonus"};
    const auto index = CommittedIndex();
    int members = 0;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), member); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        ++members;
        if (unseen.contains(name)) continue;
        // Asserted before the lookup, because operator[] on a const json object requires the key
        // to exist.
        ASSERT_TRUE(index.contains(name)) << name << " has no picture";
        EXPECT_EQ(index[name], "Items/" + name + ".png");
    }
    // Guards the pattern itself: if the header's layout changed and the expression matched little
    // or nothing, the loop would otherwise pass.
    EXPECT_GT(members, 120);
}

TEST(SpriteCatalog, CharactersHaveTheirMoodsAndCardsTheirRarities) {
    const auto index = CommittedIndex();
    for (const char* skin : {"Skin_Boss_0", "Skin_Ba_Beo", "Skin_Timmy_0", "Skin_Timmy_10", "Skin_BullDog_0"}) {
        for (const char* mood : {"Idle", "Happy", "Angry", "Fear"}) {
            const std::string name = std::string(skin) + "_" + mood;
            // value() falls back to its default for a missing name instead of throwing, so the
            // remaining names are still checked.
            EXPECT_EQ(index.value(name, ""), "Emotions/" + name + ".png");
        }
    }
    // The file name drops the prefix that its folder already carries: CardBg_Rare is stored as
    // CardBg/Rare.png.
    for (const char* rarity : {"None", "Common", "Uncommon", "Rare", "Epic"})
        EXPECT_EQ(index.value(std::string("CardBg_") + rarity, ""), std::string("CardBg/") + rarity + ".png");
    for (const char* basic : {"btn_round", "panel", "frame_0", "frame_1", "frame_2", "progress_ring", "joystick_base",
                              "joystick_knob", "close", "star", "lock"})
        EXPECT_EQ(index.value(basic, ""), std::string("UI/") + basic + ".png");
}

TEST(SpriteCatalog, LoadingScreensArePortraitPicturesCoveredEdgeToEdge) {
    const auto index = CommittedIndex();
    int screens = 0;
    for (const char* name : {"LoadingScreen_House", "LoadingScreen_Sneak", "LoadingScreen_Trap"}) {
        ASSERT_EQ(index.value(name, ""), std::string("Loading/") + name + ".png");
        const Picture pic = Decode(ReadFile(kSprites / index[name].get<std::string>()));
        ASSERT_GT(pic.height, pic.width) << name;
        // A background shows no hole: every pixel, corners included, is fully opaque.
        size_t clear = 0;
        // Starts at the first alpha byte and steps by one pixel; each comparison adds 0 or 1.
        for (size_t i = 3; i < pic.rgba.size(); i += 4) clear += pic.rgba[i] < 255;
        EXPECT_EQ(clear, 0u) << name;
        ++screens;
    }
    EXPECT_EQ(screens, 3);
}

TEST(SpriteCatalog, AMissingFontIsReportedNotDrawnWithoutLetters) {
    const spritegen::GlyphFont font("/nonexistent/font.ttf");
    EXPECT_FALSE(font.ok());
    testing_support::TempDir out;
    std::string error;
    // The constructor only records the failure, so WriteAll has to refuse by itself and say why.
    EXPECT_FALSE(SpriteCatalog::WriteAll(out.path().string(), font, error));
    EXPECT_NE(error.find("font"), std::string::npos);
    // A refused run must not leave an index behind that lists pictures.
    EXPECT_FALSE(fs::exists(out.path() / "index.json"));
}
