/*
 * Sets screen sizes through the static DeviceScreen and checks which device class ThisPlatform
 * derives from them.
 */
#include <gtest/gtest.h>

#include "game/core/DeviceScreen.h"
#include "game/core/ThisPlatform.h"

using game::DeviceScreen;
using game::ThisPlatform;

class ThisPlatformTest : public ::testing::Test {
protected:
    // The size is static and outlives a test, so without the reset the default-size test could
    // read a size left by the table test.
    void TearDown() override { DeviceScreen::Reset(); }
};

TEST_F(ThisPlatformTest, ScreenShapes) {
    struct Case {
        int width, height;
        bool tablet, iphoneX;
    };
    // The tablet rows are portrait 3:4, and 2048x1536 shows that landscape does not count. The
    // tall-phone limit is inclusive: 2100/1000 = 2.1 passes, 2099/1000 = 2.099 does not.
    const Case cases[] = {
        {1536, 2048, true, false},  {768, 1024, true, false},   {1080, 1920, false, false},
        {2048, 1536, false, false}, {1125, 2436, false, true},  {1000, 2100, false, true},
        {1000, 2099, false, false}, {1668, 2224, true, false},  {720, 1280, false, false},
    };
    for (const Case& c : cases) {
        DeviceScreen::Set(c.width, c.height);
        EXPECT_EQ(ThisPlatform::IsTablet(), c.tablet) << c.width << "x" << c.height;
        EXPECT_EQ(ThisPlatform::IsIphoneX(), c.iphoneX) << c.width << "x" << c.height;
    }
}

TEST_F(ThisPlatformTest, TheScreenIsAPortraitPhoneUntilTheWindowSaysOtherwise) {
    EXPECT_EQ(DeviceScreen::width(), 720);
    EXPECT_EQ(DeviceScreen::height(), 1280);
}
