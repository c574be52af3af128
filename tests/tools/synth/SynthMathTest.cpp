#include <gtest/gtest.h>

#include <cmath>

#include "tools/synth/SynthMath.h"

namespace {

using namespace synth;

// The hand-made functions must agree with the C library to far below 16-bit resolution, across
// the ranges the recipes use (phases of long notes, steep decays, wide frequency ratios).
TEST(SynthMath, AgreesWithTheCLibrary) {
    for (double x = -400.0; x <= 400.0; x += 0.37) {
        ASSERT_NEAR(math::Sin(x), std::sin(x), 1e-9) << "sin " << x;
        ASSERT_NEAR(math::Cos(x), std::cos(x), 1e-9) << "cos " << x;
    }
    for (double x = -60.0; x <= 60.0; x += 0.173) {
        ASSERT_NEAR(math::Exp(x) / std::exp(x), 1.0, 1e-12) << "exp " << x;
        ASSERT_NEAR(math::Tanh(x), std::tanh(x), 1e-12) << "tanh " << x;
    }
    for (double x = 1e-6; x < 1e6; x *= 1.7) {
        ASSERT_NEAR(math::Log(x), std::log(x), 1e-12) << "log " << x;
    }
}

TEST(SynthMath, EdgeValues) {
    EXPECT_EQ(math::Exp(-1000.0), 0.0);
    EXPECT_TRUE(std::isfinite(math::Exp(1000.0)));
    EXPECT_LT(math::Log(0.0), -700.0);
    EXPECT_DOUBLE_EQ(math::Tanh(50.0), 1.0);
    EXPECT_NEAR(math::NoteHz(69.0), 440.0, 1e-9);
    EXPECT_NEAR(math::NoteHz(81.0), 880.0, 1e-9);
    EXPECT_NEAR(math::SinTurns(0.25), 1.0, 1e-9);
    EXPECT_NEAR(math::SinTurns(-0.75), 1.0, 1e-9);
}

}  // namespace
