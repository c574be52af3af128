// The texture generator redraws the committed textures exactly, and its patterns tile without seams.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <algorithm>

#include "engine/platform/PngCodec.h"
#include "tools/texgen/TextureCatalog.h"

namespace {

const std::filesystem::path kTextures = std::filesystem::path(PRANKSTER_ASSETS_DIR) / "textures";

eng::Picture Committed(const std::string& name) {
    std::string error;
    auto p = eng::PngCodec::ReadFile(kTextures / (name + ".png"), error);
    EXPECT_TRUE(p) << name << ": " << error;
    return p ? *p : eng::Picture{};
}

// Mean absolute difference between two columns (or rows) of RGBA8 pixels.
double LineDifference(const std::vector<uint8_t>& px, int w, int h, int a, int b, bool columns) {
    const int n = columns ? h : w;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c) {
            const size_t pa = columns ? (size_t(i) * w + a) * 4 + c : (size_t(a) * w + i) * 4 + c;
            const size_t pb = columns ? (size_t(i) * w + b) * 4 + c : (size_t(b) * w + i) * 4 + c;
            sum += std::abs(int(px[pa]) - int(px[pb]));
        }
    return sum / n;
}

TEST(TextureCatalog, RedrawingGivesTheCommittedPixels) {
    for (const auto& entry : texgen::TextureCatalog::All()) {
        SCOPED_TRACE(entry.name);
        const eng::Picture committed = Committed(entry.name);
        EXPECT_EQ(committed.width, entry.width);
        EXPECT_EQ(committed.height, entry.height);
        EXPECT_TRUE(committed.rgba == texgen::TextureCatalog::Draw(entry))
            << "run prankster-texgen assets/textures and commit the result";
    }
}

// Crossing a tile's edge must look like crossing any other pixel line: the difference between the
// last and first column (row) stays within a few times the typical neighbour difference.
TEST(TextureCatalog, SurfacePatternsTileWithoutSeams) {
    for (const auto& entry : texgen::TextureCatalog::All()) {
        if (entry.name == "footprint") continue;  // clear at its edges, checked below
        SCOPED_TRACE(entry.name);
        const auto px = texgen::TextureCatalog::Draw(entry);
        const int w = entry.width, h = entry.height;
        for (bool columns : {true, false}) {
            const int last = (columns ? w : h) - 1;
            double inside = 0;
            for (int i = 0; i < last; ++i) inside += LineDifference(px, w, h, i, i + 1, columns);
            inside /= last;
            EXPECT_LE(LineDifference(px, w, h, last, 0, columns), 4.0 * inside + 8.0) << (columns ? "columns" : "rows");
        }
    }
}

TEST(TextureCatalog, TheFootprintIsWhitePrintsOnClearWithAClearBorder) {
    const auto& all = texgen::TextureCatalog::All();
    const auto it = std::find_if(all.begin(), all.end(), [](const auto& e) { return e.name == "footprint"; });
    ASSERT_NE(it, all.end());
    const auto px = texgen::TextureCatalog::Draw(*it);
    int covered = 0;
    for (int y = 0; y < it->height; ++y)
        for (int x = 0; x < it->width; ++x) {
            const size_t p = (size_t(y) * it->width + x) * 4;
            const bool edge = x == 0 || y == 0 || x == it->width - 1 || y == it->height - 1;
            if (edge) {
                EXPECT_EQ(px[p + 3], 0) << x << "," << y;
            }
            if (px[p + 3] > 128) ++covered;
            EXPECT_EQ(px[p], 255);
        }
    // Two soles cover a real share of the tile, not a speck and not the whole of it.
    const double share = double(covered) / (it->width * it->height);
    EXPECT_GT(share, 0.05);
    EXPECT_LT(share, 0.4);
}

}  // namespace
