/*
 * Checks easing curves, single tweens, loops and sequences by stepping the world in frames of 1/32
 * s and comparing the values that setter callbacks have written into test locals. Tweens are
 * created through eng::Tweens, configured by chained calls before the first step, and then advance
 * with each Step(). Binary fractions as durations let a tween land exactly on its end value after
 * a whole number of frames. The callbacks capture locals by reference, so a tween must be finished
 * or killed before its locals go out of scope and stepping goes on.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

// Frames of 1/32 s (exact in binary) make "the value at time t" exact.
constexpr float kFrame = 1.f / 32.f;

class TweenTest : public TestWorld {};

TEST(EaseCurves, KnownValues) {
    struct Case {
        eng::Ease ease;
        float t;
        float expected;
    };
    // Standard curve formulas: OutQuad 1-(1-t)^2; InBack t^2((s+1)t - s) with s = 1.70158;
    // OutBack 1 + (s+1)(t-1)^3 + s(t-1)^2.
    const std::vector<Case> cases = {
        {eng::Ease::Linear, 0.25f, 0.25f},
        {eng::Ease::OutQuad, 0.5f, 0.75f},
        {eng::Ease::InQuad, 0.5f, 0.25f},
        {eng::Ease::InBack, 0.5f, 0.125f * (2.70158f - 1.70158f * 2.f)},
        {eng::Ease::OutBack, 0.5f, 1.f + 2.70158f * -0.125f + 1.70158f * 0.25f},
        {eng::Ease::InOutQuad, 0.25f, 0.125f},
        {eng::Ease::OutCubic, 0.5f, 0.875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The curve is also checked at 0 and 1 for each case, since a tween can start and end on
        // its exact values only if the ease maps those points to themselves.
        EXPECT_NEAR(eng::Evaluate(c.ease, c.t), c.expected, 1e-4f);
        EXPECT_NEAR(eng::Evaluate(c.ease, 0.f), 0.f, 1e-5f);
        EXPECT_NEAR(eng::Evaluate(c.ease, 1.f), 1.f, 1e-5f);
    }
    // In-back dips below zero before it rises; out-back overshoots one.
    EXPECT_LT(eng::Evaluate(eng::Ease::InBack, 0.2f), 0.f);
    EXPECT_GT(eng::Evaluate(eng::Ease::OutBack, 0.8f), 1.f);
}

TEST_F(TweenTest, ValueAtKnownTimesWithDelayAndDefaultEase) {
    float v = 0.f;
    bool completed = false;
    eng::Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f)
        ->SetDelay(0.25f)
        .OnComplete([&] { completed = true; });
    v = 2.f;          // the start value is read when the delay ends, not at creation
    Step(8, kFrame);  // 0.25 s: delay over, progress 0
    EXPECT_FLOAT_EQ(v, 2.f);
    Step(16, kFrame);  // progress 0.5, OutQuad 0.75
    // The span runs from the start value read after the delay, 10 - 2 = 8, so the result is 2 + 6
    // = 8. Had the start been read at creation, it would be 7.5.
    EXPECT_NEAR(v, 2.f + 8.f * 0.75f, 1e-4f);
    EXPECT_FALSE(completed);
    Step(16, kFrame);
    EXPECT_FLOAT_EQ(v, 10.f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0u);
}

// At 0.625 s one 0.5 s loop is over and the next is a quarter through: Restart gives 0.25, and
// Yoyo, running backwards, 0.75. Two Yoyo loops end after 1 s and stay at 0. Incremental adds 1
// per finished loop, so 1.25 s gives 2 + 0.5.
TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndForever) {
    struct Case {
        eng::LoopType type;
        int loops;
        float at;  // seconds
        float expected;
    };
    // A linear 0 -> 1 tween of 0.5 s.
    const std::vector<Case> cases = {
        {eng::LoopType::Restart, 2, 0.625f, 0.25f},   {eng::LoopType::Yoyo, 2, 0.625f, 0.75f},
        {eng::LoopType::Yoyo, 2, 1.5f, 0.f},          {eng::LoopType::Incremental, 3, 1.25f, 2.5f},
        {eng::LoopType::Restart, -1, 10.125f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        float v = 0.f;
        int steps = 0;
        auto t = eng::Tweens::Value(0.f, 1.f, 0.5f, [&](float x) { v = x; });
        t->SetEase(eng::Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Step(static_cast<int>(c.at / kFrame), kFrame);
        EXPECT_NEAR(v, c.expected, 1e-4f);
        // Finished loops are the elapsed time over 0.5 s, capped by the loop count: at 1.5 s three
        // would fit but two loops give 2. For the endless tween the cap of 1000 is out of reach,
        // as 10.125 s gives 20.
        EXPECT_EQ(steps, std::min(c.loops < 0 ? 1000 : c.loops, static_cast<int>(c.at / 0.5f)));
        // The callbacks refer to v and steps of this iteration, and the endless tween would still
        // be calling them in the next one.
        t->Kill();
    }
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroAndUnscaledOnesRun) {
    float scaled = 0.f, unscaled = 0.f;
    eng::Tweens::Value(0.f, 1.f, 0.5f, [&](float x) { scaled = x; })->SetEase(eng::Ease::Linear);
    // SetUpdate(true) puts the tween on unscaled time: eight frames are 0.25 s, half its duration,
    // even at time scale 0.
    eng::Tweens::Value(0.f, 1.f, 0.5f, [&](float x) { unscaled = x; })->SetEase(eng::Ease::Linear).SetUpdate(true);
    eng::Time::SetTimeScale(0.f);
    Step(8, kFrame);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    eng::Time::SetTimeScale(1.f);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleteAndTargetDeath) {
    auto& a = world().CreateGameObject("A").transform();
    auto& b = world().CreateGameObject("B").transform();
    bool aDone = false;
    eng::Tweens::Move(a, {10, 0, 0}, 1.f)->OnComplete([&] { aDone = true; });
    eng::Tweens::Scale(b, 3.f, 1.f);
    Step(4, kFrame);
    EXPECT_TRUE(eng::Tweens::IsTweening(&a));
    // Passing true finishes the tween instead of freezing it where it is: the position jumps to
    // the end value, OnComplete runs, and the return value counts the tweens hit.
    EXPECT_EQ(eng::Tweens::Kill(&a, true), 1);
    EXPECT_TRUE(aDone);
    EXPECT_FLOAT_EQ(a.position().x, 10.f);
    // Copied before the object is destroyed, because b must not be read after that.
    const float bScale = b.localScale().x;
    eng::Destroy(b.gameObject());
    Step(4, kFrame);  // the tween on the dead transform is dropped, no crash
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0u);
    EXPECT_GT(bScale, 1.f);
}

TEST_F(TweenTest, SequenceAppendJoinIntervalAndCallbacks) {
    float x = 0.f, y = 0.f;
    std::vector<std::string> order;
    auto seq = eng::Tweens::MakeSequence();
    auto first = eng::Tweens::Value(0.f, 1.f, 0.25f, [&](float v) { x = v; });
    first->SetEase(eng::Ease::Linear);
    auto joined = eng::Tweens::Value(0.f, 2.f, 0.5f, [&](float v) { y = v; });
    joined->SetEase(eng::Ease::Linear);
    seq->Append(first).Join(joined).AppendInterval(0.25f).AppendCallback([&] { order.push_back("callback"); });
    seq->OnComplete([&] { order.push_back("complete"); });
    // Join starts the second tween together with the first, so the longer one, 0.5 s, decides
    // where the 0.25 s interval begins. The callback takes no time.
    EXPECT_FLOAT_EQ(seq->Duration(), 0.75f);
    Step(4, kFrame);  // 0.125 s
    // After 0.125 s the first tween is halfway to 1 and the joined one a quarter of the way to 2,
    // so both read 0.5.
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    Step(12, kFrame);  // 0.5 s
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_FLOAT_EQ(y, 2.f);
    EXPECT_TRUE(order.empty());
    Step(8, kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(TweenTest, PunchScaleReturnsToStartAndCounterFormats) {
    auto& t = world().CreateGameObject("P").transform();
    eng::Tweens::PunchScale(t, glm::vec3(0.5f), 0.5f, 4, 0.5f);
    float largest = 1.f;
    // Sixteen frames cover the whole 0.5 s. The scale is sampled after each one because the punch
    // peaks on the way and is back at 1 at the end.
    for (int i = 0; i < 16; ++i) {
        Step(1, kFrame);
        largest = std::max(largest, t.localScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.f);

    std::string shown;
    eng::Tweens::Counter(0, 1234567, 0.5f, [&](const std::string& s) { shown = s; })->SetEase(eng::Ease::Linear);
    Step(16, kFrame);
    EXPECT_EQ(shown, "1,234,567");
    // The list type is deduced from the first pair, which is why that one is spelled out. The
    // values cover both sides of the first separator, a minus sign and a number beyond 32 bits.
    for (auto [value, text] : {std::pair<long long, const char*>{0, "0"}, {999, "999"}, {1000, "1,000"},
                               {-45678, "-45,678"}, {12345678901LL, "12,345,678,901"}})
        EXPECT_EQ(eng::Tweens::FormatThousands(value), text);
}
