/*
 * Checks the PNG codec by encoding a small picture and decoding it again, in memory and through a
 * file, and by feeding it input it must refuse. Sample supplies the pixels for the round trips and
 * the valid bytes that the damaged cases are made from. Failure shows as an empty vector from
 * Encode and as an empty optional from Decode and ReadFile.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/PngCodec.h"
#include "tests/support/TestWorld.h"

namespace {

using eng::Picture;
using eng::PngCodec;

Picture Sample() {
    // 3x2, every pixel different, with transparency, so a swapped channel, a flipped row or a lost
    // alpha all show.
    return Picture{3, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0,  //
                          10, 20, 30, 40, 200, 150, 100, 255, 1, 2, 3, 4}};
}

TEST(PngCodecTest, EncodeThenDecodeGivesThePixelsBack) {
    const Picture picture = Sample();
    const std::vector<uint8_t> png = PngCodec::Encode(picture);
    // Stops the test here if there are too few bytes, since the next check slices off the first 8,
    // the PNG signature.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    std::string error;
    const auto decoded = PngCodec::Decode(png, error);
    ASSERT_TRUE(decoded.has_value()) << error;
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->rgba, picture.rgba);
}

TEST(PngCodecTest, FileRoundTrip) {
    testing_support::TempDir dir;
    std::string error;
    ASSERT_TRUE(PngCodec::WriteFile(dir.path() / "avatar.png", Sample(), error)) << error;
    const auto back = PngCodec::ReadFile(dir.path() / "avatar.png", error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->rgba, Sample().rgba);
    EXPECT_FALSE(PngCodec::ReadFile(dir.path() / "missing.png", error).has_value());
}

TEST(PngCodecTest, InvalidPicturesDoNotEncode) {
    EXPECT_TRUE(PngCodec::Encode(Picture{}).empty());
    // A 2 x 2 RGBA picture needs 2 * 2 * 4 = 16 bytes, and this one has 3.
    EXPECT_TRUE(PngCodec::Encode(Picture{2, 2, {1, 2, 3}}).empty()) << "fewer bytes than the size says";
}

TEST(PngCodecTest, BytesThatAreNotAPictureAreAnError) {
    const std::vector<uint8_t> png = PngCodec::Encode(Sample());
    // A PNG header claiming 100000 x 1 pixels: refused before anything is allocated for it.
    std::vector<uint8_t> huge = png;
    // The width follows the 8-byte signature, the 4-byte chunk length and the 4-byte chunk type,
    // so it starts at byte 16. It is big-endian: 0x000186A0 is 100000.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xA0;
    const std::string html = "<html><body>Not found</body></html>";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"html", std::vector<uint8_t>(html.begin(), html.end())},
        {"truncated png", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"huge png", huge},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message from an earlier case cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(PngCodec::Decode(c.bytes, error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
