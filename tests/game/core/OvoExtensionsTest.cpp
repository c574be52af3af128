/*
 * Tests a broad set of static helpers: text formats for numbers and times, list parsing, random
 * picks, curves, projection to the viewport and scripted animations. Pure functions are checked
 * against tables of inputs and expected text, while the rest run in a test world with cameras,
 * canvases and stepped time. Random tests set the seed before each draw sequence, so results can
 * be replayed and compared exactly. Tests that use a world share a fixture that clears tweens,
 * interface state and screen size afterwards.
 */
#include "game/core/OvoExtensions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/play/Orient.h"
#include "tests/support/TestWorld.h"

using game::OvoExtensions;
using namespace std::chrono_literals;
using testing_support::TestWorld;

// The rounding applies to the scientific mantissa: 999999 is 9.99999e5 and stays in K, but
// 999999.9 is 9.999999e5, which rounds to 1.00000e6 and moves to M. Double letters start at aa for
// 1e15 and go up by a thousand each, so zz is 1e90 and 1e92 still fits as 100; 1e93 falls back to
// scientific form. Below a thousand there is no suffix, and from 1 upwards the fraction is
// dropped.
TEST(OvoExtensionsFormat, ToShortStringTable) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {1234567, "1.23M"},
        {12345, "12.34K"},
        {1000, "1.00K"},
        {999, "999"},
        {999999, "999.99K"},       // the mantissa is rounded to five decimals first, then cut
        {999999.9, "1.00M"},       // ... which can carry into the next group
        {123456789012, "123.45B"},
        {2.5e12, "2.50T"},
        {1.5e15, "1.50aa"},
        {4.2e18, "4.20bb"},
        {1e92, "100.00zz"},
        {1e93, "1E+93"},
        {1.99, "1"},
        {0.567, "0.56"},           // cut, not rounded
        {0.57, "0.57"},            // and not pulled down by binary rounding
        {0.999, "0.99"},
        {0.5, "0.5"},
        {0.004, "0"},
        {0, "0"},
        {-1234567, "-1.23M"},
        {-0.567, "-0.56"},
        {std::numeric_limits<double>::quiet_NaN(), "???"},
    };
    for (const Case& c : cases) EXPECT_EQ(OvoExtensions::ToShortString(c.value), c.expected) << c.value;
}

// Covers the subtractive pairs, as in 1994 = M + CM + XC + IV, and both ends of the range 1 to
// 3999, with 4000, 0 and -7 lying outside it.
TEST(OvoExtensionsFormat, ToRomanTable) {
    struct Case {
        int number;
        const char* expected;
    };
    const Case cases[] = {
        {1, "I"},   {4, "IV"},   {9, "IX"},       {14, "XIV"},      {40, "XL"},
        {90, "XC"}, {400, "CD"}, {1994, "MCMXCIV"}, {2024, "MMXXIV"}, {3999, "MMMCMXCIX"},
        {4000, ""}, {0, ""},     {-7, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(OvoExtensions::ToRoman(c.number), c.expected) << c.number;
}

// The forms differ in what they leave out. The DHMS and DHM forms start at the largest unit in use
// but keep zeros below it, so 2h + 5s still shows 0m. ToStringRead writes all four fields and
// drops the sign. The hour-based forms count days as hours, so 26h stays 26. The AM/PM form leaves
// the midnight hour as 00 and turns 13 into 01. The minute forms don't wrap at an hour, so 6000
// seconds are 100 minutes.
TEST(OvoExtensionsFormat, TimeFormatsTable) {
    using O = OvoExtensions;
    const auto dhms = 1 * 24h + 2h + 3min + 4s;
    struct Case {
        std::string actual;
        const char* expected;
    };
    const Case cases[] = {
        {O::ToStringReadDHMS(dhms), "1d 2h 3m 4s"},
        {O::ToStringReadDHMS(2h + 5s), "2h 0m 5s"},
        {O::ToStringReadDHMS(3min + 5s), "3m 5s"},
        {O::ToStringReadDHMS(45s), "45s"},
        {O::ToStringReadDHMS(0s), "0s"},
        {O::ToStringReadDHM(dhms), "1D 2H 3M"},
        {O::ToStringReadDHM(5h + 7min + 9s), "5H 7M"},
        {O::ToStringReadDHM(59s), "0M"},
        {O::ToStringRead(dhms), "1:2:3:4"},
        {O::ToStringRead(0s), "0:0:0:0"},
        {O::ToStringRead(-(3min + 5s)), "0:0:3:5"},
        {O::ShowTimeSpan(3min + 5s, false), "03:05"},
        {O::ShowTimeSpan(3min + 5s, true), "00:03:05"},
        {O::ShowTimeSpan(1h + 2min + 3s, false), "01:02:03"},
        {O::ShowTimeSpan(dhms, false), "1d 02:03:04"},
        {O::ShowTimeSpan(1500ms, false), "00:01"},  // fractions of a second are dropped
        {O::ShowTimeSpanHoursMinutesSeconds(26h + 5min + 3s), "26:05:03"},
        {O::ShowTimeSpanHoursMinutesSeconds(42s), "00:00:42"},
        {O::ShowTimeSpanHoursMinutes(26h + 5min + 59s), "26:05"},
        {O::ShowTimeSpanHoursMinutesAMPM(15min), "00:15am"},
        {O::ShowTimeSpanHoursMinutesAMPM(11h + 59min), "11:59am"},
        {O::ShowTimeSpanHoursMinutesAMPM(12h + 30min), "12:30pm"},
        {O::ShowTimeSpanHoursMinutesAMPM(13h + 5min), "01:05pm"},
        {O::ShowTimeSpanHoursMinutesAMPM(23h + 45min), "11:45pm"},
        {O::ShowTimeMMSS(125), "02:05"},
        {O::ShowTimeMMSS(5), "00:05"},
        {O::ShowTimeMMSS(6000), "100:00"},
        {O::ShowTimeMSS(125), "2:05"},
        {O::ShowTimeMSS(59), "0:59"},
    };
    // The formatted texts carry no hint of their input, so a failure reports the index of the
    // case.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(OvoExtensionsFormat, ListsJoinAndSplitAtSemicolons) {
    EXPECT_EQ(OvoExtensions::ToStringLine(std::vector<int>{1, -2, 30}), "1;-2;30");
    EXPECT_EQ(OvoExtensions::ToStringLine(std::vector<float>{1.5f, 2.f, 0.1f}), "1.5;2;0.1");
    EXPECT_EQ(OvoExtensions::ToStringLine(std::vector<std::string>{"a", "", "b c"}), "a;;b c");
    EXPECT_EQ(OvoExtensions::ToStringLine(std::vector<int>{}), "");

    // The second argument names a value to leave out of the result; without it, as in the next
    // check, -1 is kept like any other number.
    EXPECT_EQ(OvoExtensions::ToListInt("1;-1;2;-1;3", -1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(OvoExtensions::ToListInt("1;-1;2"), (std::vector<int>{1, -1, 2}));
    EXPECT_TRUE(OvoExtensions::ToListInt("").empty());
    EXPECT_EQ(OvoExtensions::ToListFloat("1.5;2;-0.25"), (std::vector<float>{1.5f, 2.f, -0.25f}));
    EXPECT_EQ(OvoExtensions::ToListString("a;;b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(OvoExtensions::ToListString("").empty());
    // A list written by ToStringLine reads back equal.
    const std::vector<float> floats{0.1f, 3.25f, -7.f, 1e-3f};
    EXPECT_EQ(OvoExtensions::ToListFloat(OvoExtensions::ToStringLine(floats)), floats);
}

class OvoExtensionsWorld : public TestWorld {
protected:
    // Tweens go first, while the transforms they animate still exist, and the base class takes the
    // world down last. The screen size is put back because it is static and other tests compute
    // with 720 by 1280.
    void TearDown() override {
        eng::Tweens::KillAll();
        eng::UiSystem::Reset();
        eng::Screen::SetSize(720, 1280);
        TestWorld::TearDown();
    }
    eng::Camera& MakeCamera() {
        auto& go = world().CreateGameObject("Camera");
        return go.AddComponent<eng::Camera>();
    }
    // The position is set after parenting and in world space, so the cube sits where the caller
    // says wherever the parent is. The scale is local, so size is the world edge length only under
    // an unscaled parent.
    eng::GameObject& MakeCube(const char* name, glm::vec3 position, float size, eng::Transform* parent = nullptr) {
        auto& go = world().CreateGameObject(name, nullptr, parent);
        go.transform().SetPosition(position);
        go.transform().SetLocalScale(glm::vec3(size));
        go.AddComponent<eng::MeshFilter>().SetPrimitive(eng::PrimitiveType::Cube);
        go.AddComponent<eng::MeshRenderer>();
        return go;
    }
};

// Needs the fixture for its log. Spaces around a number are accepted, and a bad part is left out
// without ending the parse, so the numbers after it still arrive.
TEST_F(OvoExtensionsWorld, BadListPartsAreSkippedWithAWarning) {
    EXPECT_EQ(OvoExtensions::ToListInt("4; 5 ;x;;6"), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(log.Contains("'x'"));
    EXPECT_EQ(OvoExtensions::ToListFloat("0.5;oops"), (std::vector<float>{0.5f}));
    EXPECT_TRUE(log.Contains("'oops'"));
}

TEST(OvoExtensionsSmall, ParsingAndArrays) {
    // In the raw string the backslashes are literal. Each backslash followed by n becomes a line
    // break, so of the two backslashes after "two" the first stays and the second is used up.
    EXPECT_EQ(OvoExtensions::Break(R"(one\ntwo\\n)"), "one\ntwo\\\n");
    EXPECT_EQ(OvoExtensions::ToInt("42"), 42);
    EXPECT_EQ(OvoExtensions::ToInt(" -7 "), -7);
    EXPECT_EQ(OvoExtensions::ToInt("+3"), 3);
    // The whole text has to be a number; a valid start isn't enough.
    EXPECT_FALSE(OvoExtensions::ToInt("4x"));
    EXPECT_FALSE(OvoExtensions::ToInt(""));
    // Above the largest 32-bit int, 2147483647, so it is refused rather than wrapped.
    EXPECT_FALSE(OvoExtensions::ToInt("99999999999"));

    EXPECT_EQ(OvoExtensions::ToEnum<game::Orient>("Landscape"), game::Orient::Landscape);
    EXPECT_EQ(OvoExtensions::ToEnum<game::Orient>("landscape", true), game::Orient::Landscape);
    EXPECT_FALSE(OvoExtensions::ToEnum<game::Orient>("landscape", false));
    // The text may also be a member's number instead of its name.
    EXPECT_EQ(OvoExtensions::ToEnum<game::Orient>("1"), game::Orient::Landscape);
    EXPECT_FALSE(OvoExtensions::ToEnum<game::Orient>("Sideways"));

    const std::vector<int> arr{5, 7, 5};
    // 5 stands at 0 and 2; the first place is reported.
    EXPECT_EQ(OvoExtensions::IndexOf(arr, 5), 0);
    EXPECT_EQ(OvoExtensions::IndexOf(arr, 7), 1);
    EXPECT_EQ(OvoExtensions::IndexOf(arr, 9), -1);
    // The result is a new list, as arr is const.
    EXPECT_EQ(OvoExtensions::Insert(arr, 9), (std::vector<int>{5, 7, 5, 9}));
}

// With nothing to draw from, a single draw gives the type's default value: 0, a null pointer or
// Portrait. A counted draw from a missing list gives no value at all, which keeps it apart from an
// empty result. Twenty draws from a list of one would expose an index running past the end.
TEST(OvoExtensionsRandom, EmptyMissingAndSingleCollections) {
    eng::Random::InitState(7);
    EXPECT_EQ(OvoExtensions::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(OvoExtensions::GetRandom(std::vector<const char*>{}), nullptr);
    EXPECT_EQ(OvoExtensions::GetRandom(std::vector<game::Orient>{}), game::Orient::Portrait);
    EXPECT_EQ(OvoExtensions::GetRandom(static_cast<const std::vector<int>*>(nullptr)), 0);
    EXPECT_FALSE(OvoExtensions::GetRandom(static_cast<const std::vector<int>*>(nullptr), 2).has_value());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(OvoExtensions::GetRandom(std::vector<int>{42}), 42);
}

TEST(OvoExtensionsRandom, SingleDrawsReachEveryElementAndReplayWithTheSeed) {
    const std::vector<int> items{10, 20, 30, 40};
    eng::Random::InitState(1234);
    std::vector<int> first;
    // The fixed seed makes the outcome the same in each run, and 400 draws leave ample room for
    // four values to turn up.
    for (int i = 0; i < 400; ++i) first.push_back(OvoExtensions::GetRandom(items));
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{10, 20, 30, 40}));
    eng::Random::InitState(1234);
    std::vector<int> again;
    for (int i = 0; i < 400; ++i) again.push_back(OvoExtensions::GetRandom(items));
    EXPECT_EQ(first, again);
}

TEST(OvoExtensionsRandom, CountedDrawsRedrawRepeatsUntilDistinct) {
    const std::vector<int> items{3, 1, 4, 1, 5, 9, 2, 6};
    // The picks are the first distinct values of the plain draw sequence, in the order drawn.
    eng::Random::InitState(99);
    std::vector<int> expected;
    while (expected.size() < 4) {
        // Usable as an index because the integer Range leaves out its upper bound.
        const int v = items[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(items.size())))];
        if (std::find(expected.begin(), expected.end(), v) == expected.end()) expected.push_back(v);
    }
    eng::Random::InitState(99);
    EXPECT_EQ(OvoExtensions::GetRandom(items, 4), expected);

    // The list has 8 entries but 7 distinct values, as 1 appears twice. Asking for 7 makes the
    // helper redraw until the last missing value comes up, over 50 different seeds.
    for (uint32_t seed = 0; seed < 50; ++seed) {
        eng::Random::InitState(seed);
        const auto picked = OvoExtensions::GetRandom(items, 7);  // every distinct value of the list
        ASSERT_EQ(picked.size(), 7u);
        EXPECT_EQ(std::set<int>(picked.begin(), picked.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 9}));
    }
    // A count that reaches the list's size returns the list unchanged, with both 1s, so the
    // promise of distinct values holds only for smaller counts.
    EXPECT_EQ(OvoExtensions::GetRandom(items, 8), items);   // the whole list, in order
    EXPECT_EQ(OvoExtensions::GetRandom(items, 20), items);
    EXPECT_TRUE(OvoExtensions::GetRandom(items, 0).empty());
}

TEST(OvoExtensionsRandom, CountedDrawsStopWhenTheDistinctValuesRunOut) {
    eng::Random::InitState(5);
    // Three of four entries are asked for, but only 1 and 2 exist; redrawing until three distinct
    // values were found would never end.
    const auto picked = OvoExtensions::GetRandom(std::vector<int>{1, 1, 1, 2}, 3);
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()), (std::set<int>{1, 2}));
}

TEST(OvoExtensionsRandom, ShuffleKeepsTheElementsAndReplaysWithTheSeed) {
    std::vector<int> base(10);
    for (int i = 0; i < 10; ++i) base[static_cast<size_t>(i)] = i;
    std::set<int> firsts;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        eng::Random::InitState(seed);
        std::vector<int> a = base;
        OvoExtensions::Shuffle(a);
        EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), base.begin()));
        eng::Random::InitState(seed);
        std::vector<int> b = base;
        // Shuffle changes its argument and also returns the list. The seed was set again just
        // before, so b must match a.
        EXPECT_EQ(OvoExtensions::Shuffle(b), a);
        firsts.insert(a.front());
    }
    // Forty seeds should put more than 5 of the 10 values in front; a swap range that left out
    // some places would narrow this.
    EXPECT_GT(firsts.size(), 5u);  // the first place is drawn from the whole list
}

TEST(OvoExtensionsCurve, JumpingCurveRisesSteeplyHangsAndFalls) {
    const auto& curve = OvoExtensions::jumpingCurve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.f), 0.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.f);
    EXPECT_NEAR(curve.Evaluate(1.f), 0.f, 1e-6f);
    // Outside 0 to 1 the curve holds its end values.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.f), 0.f);
    EXPECT_NEAR(curve.Evaluate(2.f), 0.f, 1e-6f);
    // Leaves the ground along its tangent and lands along the mirrored one.
    EXPECT_NEAR(curve.Evaluate(1e-4f) / 1e-4f, 6.2f, 0.05f);
    EXPECT_NEAR(curve.Evaluate(1.f - 1e-4f) / 1e-4f, 6.2f, 0.05f);
    float previous = 0.f;
    // Walks the rising half from 0.01 to 0.5: it must never dip or pass 1, and the point mirrored
    // around 0.5 must have the same height.
    for (int i = 1; i <= 50; ++i) {
        const float t = static_cast<float>(i) / 100.f;
        const float v = curve.Evaluate(t);
        EXPECT_GE(v, previous) << t;
        EXPECT_LE(v, 1.f + 1e-6f) << t;
        EXPECT_NEAR(v, curve.Evaluate(1.f - t), 1e-4f) << t;
        previous = v;
    }
    // Reference points of the first segment as a cubic Bezier with handles (0.085, 0.527) and
    // (0.25, 1), read off a dense sampling of the curve; plain one-third handles would give 0.51
    // at 0.1 instead.
    for (auto [t, expected] : {std::pair{0.05f, 0.26066f}, {0.1f, 0.45442f}, {0.25f, 0.81559f}, {0.4f, 0.97335f}}) {
        EXPECT_NEAR(curve.Evaluate(t), expected, 1e-4f) << t;
        EXPECT_NEAR(curve.Evaluate(1.f - t), expected, 1e-4f) << t;
    }
}

TEST(OvoExtensionsCurve, OneThirdHandlesGiveTheHermiteCurve) {
    // A key holds time, value, incoming slope and outgoing slope. Only the outgoing 2 of the first
    // key and the incoming -1 of the second shape the segment between them.
    const OvoExtensions::Curve curve({{0.f, 1.f, 0.f, 2.f}, {2.f, 3.f, -1.f, 0.f}});
    for (float t : {0.1f, 0.5f, 1.f, 1.3f, 1.9f}) {
        // s is the time as a share of the segment, and d is its length, which scales slopes given
        // per unit of time. At t = 1, s is 0.5 and the sum is 0.5 + 0.5 + 1.5 + 0.25 = 2.75.
        const float s = t / 2.f, d = 2.f;
        const float h00 = 2 * s * s * s - 3 * s * s + 1, h10 = s * s * s - 2 * s * s + s;
        const float h01 = -2 * s * s * s + 3 * s * s, h11 = s * s * s - s * s;
        const float hermite = h00 * 1.f + h10 * d * 2.f + h01 * 3.f + h11 * d * -1.f;
        EXPECT_NEAR(curve.Evaluate(t), hermite, 1e-4f) << t;
    }
}

TEST_F(OvoExtensionsWorld, ViewportRectCoversTheBoxSeenByTheCamera) {
    const eng::Camera& cam = MakeCamera();
    const glm::vec4 centred = OvoExtensions::GetViewportRect(eng::Bounds::FromCenterSize({0, 0, 10}, {2, 2, 2}), cam);
    // The rectangle is stored as x, y, width, height, so its left edge plus half its width is the
    // middle.
    EXPECT_NEAR(centred.x + centred.z * 0.5f, 0.5f, 1e-5f);
    EXPECT_NEAR(centred.y + centred.w * 0.5f, 0.5f, 1e-5f);
    // The near face spans the rectangle: its corner at (1, 1, 9) is the top right.
    const glm::vec3 corner = cam.WorldToViewportPoint({1, 1, 9});
    EXPECT_NEAR(centred.x + centred.z, corner.x, 1e-5f);
    EXPECT_NEAR(centred.y + centred.w, corner.y, 1e-5f);
}

TEST_F(OvoExtensionsWorld, ViewportPosOfTwoRenderersIsTheMiddleOfTheirJointBox) {
    const eng::Camera& cam = MakeCamera();
    auto& root = world().CreateGameObject("Sofa");
    root.transform().SetPosition({0, 0, 10});
    MakeCube("Left", {-3, 0.5f, 10}, 1.f, &root.transform());
    MakeCube("Right", {3, 0, 10}, 3.f, &root.transform());
    // The joint box runs from the small cube's near left edge to the big cube's near right edge.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (auto [c, half] : {std::pair{glm::vec3(-3, 0.5f, 10), 0.5f}, std::pair{glm::vec3(3, 0, 10), 1.5f}}) {
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i choose the signs, so 0 to 7 visit all eight corners; i = 5
            // gives (1, -1, 1). Projecting each corner matters, because the box in world space
            // doesn't show which of them ends up outermost on screen.
            const glm::vec3 p = c + half * glm::vec3((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
            const glm::vec3 v = cam.WorldToViewportPoint(p);
            left = std::min(left, v.x), right = std::max(right, v.x);
            bottom = std::min(bottom, v.y), top = std::max(top, v.y);
        }
    }
    const glm::vec2 pos = OvoExtensions::GetViewportPos(root, true, &cam);
    EXPECT_NEAR(pos.x, (left + right) * 0.5f, 1e-5f);
    EXPECT_NEAR(pos.y, (bottom + top) * 0.5f, 1e-5f);
    EXPECT_GT(pos.x, 0.52f);  // the bigger cube pulls the middle right of the screen centre

    // Without the renderers only the root's own position counts, and that lies straight ahead of
    // the camera.
    const glm::vec2 plain = OvoExtensions::GetViewportPos(root, false, &cam);
    EXPECT_NEAR(plain.x, 0.5f, 1e-5f);
    EXPECT_NEAR(plain.y, 0.5f, 1e-5f);
    EXPECT_EQ(OvoExtensions::GetViewportPos(root, true), pos);  // the main camera by default
}

TEST_F(OvoExtensionsWorld, ViewportPosOfAnInterfaceElementIsItsPlaceOnTheCanvas) {
    auto& canvasGo = world().CreateGameObject("Canvas");
    canvasGo.AddComponent<eng::Canvas>();
    auto& badgeGo = world().CreateGameObject("Badge", nullptr, &canvasGo.transform());
    auto& badge = badgeGo.AddComponent<eng::RectTransform>();
    // Anchored to the bottom left corner, the position is measured from there: 180 / 720 = 0.25
    // and 960 / 1280 = 0.75. No camera is passed, as a canvas element isn't projected.
    badge.anchorMin = badge.anchorMax = {0.f, 0.f};
    badge.anchoredPosition = {180.f, 960.f};
    eng::UiSystem::BuildFrame();
    const glm::vec2 pos = OvoExtensions::GetViewportPos(badgeGo, true, nullptr);
    EXPECT_NEAR(pos.x, 0.25f, 1e-5f);
    EXPECT_NEAR(pos.y, 0.75f, 1e-5f);
}

TEST_F(OvoExtensionsWorld, AnchorPosPutsTheTargetOverTheWorldPoint) {
    const eng::Camera& cam = MakeCamera();
    auto& canvasGo = world().CreateGameObject("Canvas");
    canvasGo.AddComponent<eng::Canvas>();
    auto& parentGo = world().CreateGameObject("Hud", nullptr, &canvasGo.transform());
    auto& parent = parentGo.AddComponent<eng::RectTransform>();
    // Stretched over the canvas, the parent is 720 by 1280, which lets the checks below turn
    // viewport shares into units.
    parent.Stretch();
    auto& barGo = world().CreateGameObject("Bar", nullptr, &parentGo.transform());
    auto& bar = barGo.AddComponent<eng::RectTransform>();
    eng::UiSystem::BuildFrame();
    // Hides the fixture's world() for the rest of this test, so objects have to be created above
    // this line.
    const glm::vec3 world{2, -1, 10};
    const glm::vec3 v = cam.WorldToViewportPoint(world);
    bar.anchorMin = bar.anchorMax = {0.f, 0.f};
    glm::vec2 p = OvoExtensions::GetAnchorPos(cam, parent, bar, world);
    EXPECT_NEAR(p.x, v.x * 720.f, 1e-3f);
    EXPECT_NEAR(p.y, v.y * 1280.f, 1e-3f);
    // With the anchor in the middle the same point is measured from there, so both numbers drop by
    // half the parent's size, 360 and 640.
    bar.anchorMin = bar.anchorMax = {0.5f, 0.5f};
    p = OvoExtensions::GetAnchorPos(cam, parent, bar, world);
    EXPECT_NEAR(p.x, (v.x - 0.5f) * 720.f, 1e-3f);
    EXPECT_NEAR(p.y, (v.y - 0.5f) * 1280.f, 1e-3f);
    // Placed there, the bar's pivot lands on the projected point.
    bar.anchoredPosition = p;
    // The new anchored position reaches the layout through this call, so the pivot is read only
    // after it.
    eng::UiSystem::BuildFrame();
    const glm::vec2 pivot = OvoExtensions::GetViewportPos(barGo, false, nullptr);
    EXPECT_NEAR(pivot.x, v.x, 1e-4f);
    EXPECT_NEAR(pivot.y, v.y, 1e-4f);
}

TEST_F(OvoExtensionsWorld, DisappearPopsAHiddenElementOutAndLeavesItEnabledAtZero) {
    auto& go = world().CreateGameObject("Panel");
    auto& rct = go.AddComponent<eng::RectTransform>();
    go.transform().SetLocalScale(glm::vec3(0.f));
    eng::Tweens::Scale(go.transform(), 2.f, 5.f);  // an older animation that must not fight it
    OvoExtensions::AnimDisappear(rct, 0.3f);
    // The scale is set to full at once, even from zero, so that there is something to shrink.
    EXPECT_EQ(go.transform().localScale(), glm::vec3(1.f));
    Step(3, 0.02f);
    EXPECT_GT(go.transform().localScale().x, 1.f);  // the back-swing first grows it a little
    // 23 steps of 0.02 make 0.46 seconds, past the end of the 0.3 second animation.
    Step(20, 0.02f);
    EXPECT_EQ(go.transform().localScale(), glm::vec3(0.f));
    EXPECT_TRUE(go.activeSelf());
    // Another second passes so that the older 5 second tween would show itself if it were still
    // running.
    Step(10, 0.1f);
    EXPECT_EQ(go.transform().localScale(), glm::vec3(0.f));

    go.SetActive(false);
    OvoExtensions::AnimReveal(rct, 0.3f);
    // Read before any step: the reveal switches the object on and sets its full scale inside the
    // call.
    EXPECT_TRUE(go.activeSelf());
    EXPECT_EQ(go.transform().localScale(), glm::vec3(1.f));
}

TEST_F(OvoExtensionsWorld, JumpFollowsTheCurveAboveTheLineAndLandsExactly) {
    auto& pet = world().CreateGameObject("Pet");
    int landed = 0;
    const glm::vec3 end{4, 2, 0};
    // A peak of 1 and a duration of 1 second. The peak counts from the higher end, so the climb of
    // 2 is added and the total lift is 3.
    OvoExtensions::JumpTo(pet.transform(), end, 1.f, 1.f, [&] { ++landed; });
    float highest = 0.f;
    for (int frame = 0; frame < 9; ++frame) {
        Step(1, 0.1f);
        const glm::vec3 p = pet.transform().position();
        // The pet starts at x = 0 and moves evenly along x, so its share of the way is also its
        // time on the curve.
        const float k = p.x / end.x;
        // On the straight line from start to end, lifted by the curve times the peak (1 + 2).
        EXPECT_NEAR(p.y, 2.f * k + 3.f * OvoExtensions::jumpingCurve.Evaluate(k), 1e-4f) << frame;
        highest = std::max(highest, p.y);
    }
    // Lifted 3 at the middle (1 above the line's 1) and a little more just after it.
    EXPECT_GT(highest, 4.f);
    EXPECT_LT(highest, 4.2f);
    // Nine frames of 0.1 are 0.9 seconds, so the jump is still running; the next five carry it
    // well past the end, and the callback must run only once.
    EXPECT_EQ(landed, 0);
    Step(5, 0.1f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(pet.transform().position(), end);
}

TEST_F(OvoExtensionsWorld, JumpFromAGivenStartMeasuresItsPeakFromTheJumpersHeight) {
    auto& pet = world().CreateGameObject("Pet");
    pet.transform().SetPosition({0, 5, 0});
    // The last argument places the pet at the origin right away, but the peak is worked out from
    // its earlier height: 5 + 1 = 6, although the start and end are both at 0.
    OvoExtensions::JumpTo(pet.transform(), {2, 0, 0}, 1.f, 1.f, {}, glm::vec3(0.f));
    EXPECT_EQ(pet.transform().position(), glm::vec3(0.f));
    float highest = 0.f;
    // Twelve frames of 0.05 reach 0.6 seconds, past the top at 0.5.
    for (int frame = 0; frame < 12; ++frame) {
        Step(1, 0.05f);
        highest = std::max(highest, pet.transform().position().y);
    }
    EXPECT_NEAR(highest, 6.f, 0.05f);
}

TEST_F(OvoExtensionsWorld, AJumperDestroyedMidAirEndsTheJumpOnce) {
    auto& pet = world().CreateGameObject("Pet");
    int ended = 0;
    OvoExtensions::JumpTo(pet.transform(), {4, 0, 0}, 1.f, 1.f, [&] { ++ended; });
    Step(3, 0.1f);
    eng::Destroy(pet);
    // Two more seconds go beyond the jump's planned end, so a second callback would be caught. The
    // one call counted also shows that whoever waits for the jump is still told when the jumper
    // vanishes.
    Step(20, 0.1f);
    EXPECT_EQ(ended, 1);
}

TEST_F(OvoExtensionsWorld, AJumpWithNoTimeLandsAtOnce) {
    auto& pet = world().CreateGameObject("Pet");
    int ended = 0;
    OvoExtensions::JumpTo(pet.transform(), {1, 2, 3}, 1.f, 0.f, [&] { ++ended; });
    // No frame is stepped, so the move and the callback must both have happened inside the call.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(pet.transform().position(), glm::vec3(1, 2, 3));
}

TEST(OvoExtensionsCatalogue, EveryCardFrameHasAPicture) {
    std::ifstream in(std::string(PRANKSTER_ASSETS_DIR) + "/Resources/Sprites/index.json");
    // Stops here if the index can't be opened, because parsing an unreadable stream would throw
    // instead of failing with a clear check.
    ASSERT_TRUE(in.good());
    const auto index = nlohmann::json::parse(in);
    // Ties three sources together by level: each frame name must be a key in the sprite index and
    // each level must also have a colour, so a level added to one table alone fails here.
    for (const auto& [level, frame] : OvoExtensions::frameByLevel) {
        EXPECT_TRUE(index.contains(frame)) << frame;
        EXPECT_TRUE(OvoExtensions::colorByLevel.contains(level)) << level;
    }
}
