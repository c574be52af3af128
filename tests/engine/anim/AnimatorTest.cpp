/*
 * Checks the animator through the pose it produces: a parsed controller drives a child's x
 * position, and its arm clips hold constant positions, so x reads directly as a blend weight. With
 * Movement at 0 the base layer gives 0 and the Use pose gives 100, so a weight of 0.6 shows as x =
 * 60. Time advances in these tests only through Evaluate, which makes the expected numbers easy to
 * work out. The last test covers the error reports of the clip parser instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Base layer: a locomotion blend moving the arm's x from 0 (Idle) to 10 (Walk) to 20 (Run).
// Action layer: "Empty" and "Use" (placeholder clip "Use" moves the arm's x to 100 over 2 s).
const char* kController = R"({
  "parameters": {"Movement": 0, "UseClipSpeed": 1},
  "clips": {
    "Idle": {"length": 1, "loop": true, "tracks": [{"path": "Arm", "property": "localPosition", "keys": [[0, [0,0,0]], [1, [0,0,0]]]}]},
    "Walk": {"length": 1, "loop": true, "tracks": [{"path": "Arm", "property": "localPosition", "keys": [[0, [10,0,0]], [1, [10,0,0]]]}]},
    "Run":  {"length": 0.5, "loop": true, "tracks": [{"path": "Arm", "property": "localPosition", "keys": [[0, [20,0,0]], [0.5, [20,0,0]]]}]},
    "Use":  {"length": 2, "tracks": [{"path": "Arm", "property": "localPosition", "keys": [[0, [100,0,0]], [2, [100,0,0]]]}]},
    "Open": {"length": 0.5, "tracks": [{"path": "", "property": "alpha", "keys": [[0, 0], [0.5, 1]]},
                                        {"path": "", "property": "localScale", "keys": [[0, [0,0,0]], [0.5, [1,1,1]]]}]}
  },
  "layers": [
    {"name": "Base", "defaultState": "Locomotion", "states": [
      {"name": "Locomotion", "blend": {"parameter": "Movement", "motions": [
        {"threshold": 0, "clip": "Idle"}, {"threshold": 0.5, "clip": "Walk"}, {"threshold": 1, "clip": "Run"}]}}]},
    {"name": "Action", "defaultState": "Empty", "states": [
      {"name": "Empty"}, {"name": "Use", "clip": "Use", "speedParameter": "UseClipSpeed"}, {"name": "Open", "clip": "Open"}]}
  ]})";

}  // namespace

class AnimatorTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto& body = world().CreateGameObject("Body");
        // Named Arm and parented to Body because the tracks address it by that path from the
        // animator's object.
        arm = &world().CreateGameObject("Arm", nullptr, &body.transform()).transform();
        animator = &body.AddComponent<eng::Animator>();
        animator->SetController(eng::AnimatorController::FromJson(nlohmann::json::parse(kController), "test"));
    }
    float ArmX() const { return arm->localPosition().x; }
    eng::Transform* arm = nullptr;
    eng::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, MovementBlendsIdleWalkRun) {
    struct Case {
        float movement;
        float x;
    };
    // Between two thresholds x is linear: 0.25 lies half way from Idle at 0 to Walk at 0.5, giving
    // 5, and 0.75 gives 15. A value of 3 is past the last threshold and holds Run's 20.
    for (const Case& c : {Case{0.f, 0.f}, Case{0.25f, 5.f}, Case{0.5f, 10.f}, Case{0.75f, 15.f}, Case{1.f, 20.f},
                          Case{3.f, 20.f}}) {
        animator->SetFloat("Movement", c.movement);
        animator->Evaluate(0.1f);
        EXPECT_NEAR(ArmX(), c.x, 1e-4f) << c.movement;
    }
}

TEST_F(AnimatorTest, FixedTimeCrossFadeWeightsAndBackToEmpty) {
    animator->Evaluate(0.1f);
    animator->CrossFadeInFixedTime("Use", 0.25f, 1);
    struct Step {
        float dt;
        float weight;
        float x;
    };
    // During the fade the action layer covers the arm by elapsed / 0.25.
    for (const Step& s : {Step{0.05f, 0.2f, 20.f}, Step{0.1f, 0.6f, 60.f}, Step{0.1f, 1.f, 100.f}}) {
        // The steps add up: 0.05 s of 0.25 is 0.2, then 0.15 is 0.6, then 0.25 is 1, and x is 100
        // times each weight.
        animator->Evaluate(s.dt);
        EXPECT_NEAR(animator->CurrentStateWeight(1), s.weight, 1e-4f);
        EXPECT_NEAR(ArmX(), s.x, 1e-3f);
    }
    EXPECT_FALSE(animator->IsInTransition(1));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "Use");
    animator->CrossFadeInFixedTime("Empty", 0.5f, 1);
    animator->Evaluate(0.25f);
    EXPECT_NEAR(ArmX(), 50.f, 1e-3f);  // half way back to the locomotion pose
    animator->Evaluate(0.25f);
    EXPECT_NEAR(ArmX(), 0.f, 1e-3f);
}

// A fade cut short by another starts from the pose on screen: the arm never moves faster than one
// full fade per fade time (100 units per 0.25 s), however often the target changes.
TEST_F(AnimatorTest, InterruptedCrossFadeStartsFromTheShownPose) {
    animator->Evaluate(0.1f);
    struct Cut {
        float after;  // seconds of the running fade before the next one starts
        const char* state;
    };
    float x = ArmX();
    // All cuts but the last come before the 0.25 s fade ends; the last runs for 0.6 s, so the test
    // finishes settled on Use.
    for (const Cut& c : {Cut{0.1f, "Use"}, Cut{0.05f, "Empty"}, Cut{0.1f, "Use"}, Cut{0.02f, "Empty"}, Cut{0.6f, "Use"}}) {
        animator->CrossFadeInFixedTime(c.state, 0.25f, 1);
        EXPECT_TRUE(animator->IsInTransition(1)) << c.state;
        // The 1e-4 margin keeps rounding in the summed t from adding an extra step.
        for (float t = 0.f; t < c.after - 1e-4f; t += 0.01f) {
            animator->Evaluate(0.01f);
            // 100 units in 0.25 s is 400 per second, so 4 per step of 0.01 s. A fade that
            // restarted from a state's full pose would jump further than that.
            EXPECT_LE(std::abs(ArmX() - x), 4.f + 1e-3f) << c.state << " at " << t;
            x = ArmX();
        }
    }
    EXPECT_NEAR(ArmX(), 100.f, 1e-3f);
    EXPECT_FALSE(animator->IsInTransition(1));
}

// Stopping an action half-way fades back from where the arm is, not from the action's full pose.
TEST_F(AnimatorTest, StopDuringAFadeFadesBackFromHalfWay) {
    animator->Evaluate(0.1f);
    animator->CrossFadeInFixedTime("Use", 0.25f, 1);
    animator->Evaluate(0.125f);
    // 0.125 s is half of the 0.25 s fade. ASSERT stops the test here, as the later values depend
    // on this starting point.
    ASSERT_NEAR(ArmX(), 50.f, 1e-3f);
    animator->CrossFadeInFixedTime("Empty", 0.5f, 1);
    animator->Evaluate(0.25f);
    // Half of a 0.5 s fade from 50 leaves 25; starting from the full Use pose it would be 50.
    EXPECT_NEAR(ArmX(), 25.f, 1e-3f);
    EXPECT_NEAR(animator->CurrentStateWeight(1), 0.5f, 1e-4f);
    animator->Evaluate(0.25f);
    EXPECT_NEAR(ArmX(), 0.f, 1e-3f);
    EXPECT_FALSE(animator->IsInTransition(1));
}

TEST_F(AnimatorTest, OverrideByPlaceholderNameChangesTheClipAndItsLength) {
    EXPECT_FLOAT_EQ(animator->GetStateLength("Use"), 2.f);
    // The clip keeps a name of its own; the override is keyed by "Use", the name of the clip it
    // replaces.
    auto fix = std::make_shared<eng::AnimationClip>();
    fix->name = "anim_EnemyFixDefault";
    fix->length = 3.5f;
    // Both keys hold x = 7, which no clip of the controller has, so with Movement at 0 a 7 can
    // only come from the override.
    fix->tracks.push_back({"Arm", eng::AnimatedProperty::LocalPosition, {{0.f, {7, 0, 0}}, {3.5f, {7, 0, 0}}}});
    auto set = std::make_shared<eng::AnimatorOverrideController>(animator->Overrides()->Clips());
    set->Override("Use", fix);
    animator->SetOverrides(set);
    EXPECT_FLOAT_EQ(animator->GetStateLength("Use"), 3.5f);
    animator->Play("Use", 1);
    animator->Evaluate(0.1f);
    EXPECT_NEAR(ArmX(), 7.f, 1e-4f);
    EXPECT_FALSE(set->Contains("NoSuchClip"));
}

TEST_F(AnimatorTest, SpeedParameterScalesStateTime) {
    animator->SetFloat("UseClipSpeed", 2.f);
    animator->Play("Use", 1);
    animator->Evaluate(0.5f);
    // Speed 2 turns 0.5 s into 1 s of the 2 s clip, hence 0.5.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f, 1e-4f);
    animator->Evaluate(1.f);  // a one-shot clip holds its last frame
    // Another 1 s adds 2 s of clip time: 3 / 2 = 1.5, so normalizedTime runs past 1 while the pose
    // stays put.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.5f, 1e-4f);
    EXPECT_NEAR(ArmX(), 100.f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownStateWarnsAndKeepsPlaying) {
    animator->Play("Use", 1);
    animator->CrossFadeInFixedTime("Dance", 0.25f, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Dance"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "Use");
}

TEST_F(AnimatorTest, InterfaceTracksDriveAlphaAndScale) {
    auto& panel = world().CreateGameObject("Panel");
    auto& a = panel.AddComponent<eng::Animator>();
    a.SetController(eng::AnimatorController::FromJson(nlohmann::json::parse(kController), "test"));
    a.Play("Open", 1);
    a.Evaluate(0.25f);
    // The panel was created without adding a CanvasGroup, so playing the alpha track must have
    // supplied one; ASSERT protects the dereference below.
    ASSERT_NE(panel.GetComponent<eng::CanvasGroup>(), nullptr);
    EXPECT_NEAR(panel.GetComponent<eng::CanvasGroup>()->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(panel.transform().localScale().x, 0.5f, 1e-4f);
    // 0.75 s in total is past the 0.5 s length, so the last key's value stays.
    a.Evaluate(0.5f);
    EXPECT_NEAR(panel.GetComponent<eng::CanvasGroup>()->alpha, 1.f, 1e-4f);
}

TEST(AnimationClipJson, BadClipsAreErrorsWithPath) {
    eng::LogCapture log;
    struct Case {
        const char* json;
        const char* path;
    };
    // Each path points at the offending element: an unknown property, a key time going back from 1
    // to 0.5, a key with a time but no value, and text where a number belongs.
    for (const Case& c : {Case{R"({"tracks": [{"property": "wobble", "keys": []}]})", "/tracks/0/property"},
                          Case{R"({"tracks": [{"property": "alpha", "keys": [[1, 0], [0.5, 1]]}]})", "/tracks/0/keys/1"},
                          Case{R"({"tracks": [{"property": "alpha", "keys": [[0]]}]})", "/tracks/0/keys/0"},
                          Case{R"({"length": "long"})", "/length"}}) {
        EXPECT_EQ(eng::AnimationClip::FromJson(nlohmann::json::parse(c.json), "clip.json"), nullptr);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string("clip.json: ") + c.path)) << c.path;
    }
}
