/*
 * Tests a character's animation layer on loaded skins: footstep timing, action lengths, fallback
 * clips, cross-fades, sounds, skin reloading and positions. A test usually loads a character,
 * adjusts a record that belongs to its skin, starts an action and then checks the returned length,
 * the animator's state on layer 1 or the recorded sounds. Frames advances the world in 1/64 s
 * steps, while Animate is given its own time step for checks on blending and poses. Since records
 * are edited in place, a change made by a test or by a start call affects later calls on that
 * character.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "game/characters/BaseAnimation.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

using game::AnimationClipName;
using game::ItemID;

// Returns 0 when the file cannot be loaded, so callers must check the length before building an
// expectation on it.
float AudioLength(const std::string& file) {
    std::string error;
    auto clip = eng::AudioClip::Load(file, eng::Resources::AssetsRoot() / "audio" / file, false, error);
    return clip ? clip->length() : 0.f;
}

}  // namespace

class BaseAnimationTest : public CharacterFixture {
protected:
    // Needs a loaded skin. The reference points into the skin's own data, so edits through it
    // change what the character plays.
    game::AnimationInfo& Record(game::BaseAnimation& c, AnimationClipName name) {
        game::AnimationInfo* info = c.Skin()->GetAnimationInfo(name);
        EXPECT_NE(info, nullptr);
        return *info;
    }
    // Makes the skin's run clip 0.8 s long with footsteps at the given fractions.
    void RunWithSteps(game::BaseAnimation& c, std::vector<float> fractions) {
        // The skin's own run sounds are cleared so that only the named steps are counted. With a
        // 0.8 s cycle, fractions 0.25 and 0.75 fall at 0.2 s and 0.6 s. LoadAnimations comes last
        // so that it works on the finished record.
        game::AnimationInfo& run = Record(c, AnimationClipName::Run);
        run.IsCustomDuration = true;
        run.CustomDuration = 0.8f;
        run.audios.clear();
        for (size_t i = 0; i < fractions.size(); ++i)
            run.audios.push_back({true, fractions[i], "step" + std::to_string(i)});
        c.LoadAnimations();
    }
    const game::GameAssetsManager& Assets() { return *game::GameAssetsManager::Instance(); }
};

// The threshold is exclusive: 0.6 starts the loop and exactly 0.5 stops it. A loop restarted at
// 0.25 s would play step0 again at 0.45 s, so a count of one at 0.5 s proves that it kept running.
// The 128 frames after the stop cover two more seconds without another step.
TEST_F(BaseAnimationTest, FootstepLoopStartsOnceAboveHalfAndStopsAtHalf) {
    auto& c = LoadedCharacter(ItemID::Skin_Timmy_0);
    RunWithSteps(c, {0.25f, 0.75f});
    c.AnimMovement(0.4f);
    EXPECT_FALSE(c.IsFootstepLoopRunning());
    c.AnimMovement(0.6f);
    EXPECT_TRUE(c.IsFootstepLoopRunning());
    Frames(16);  // 0.25 s: the first step (0.2 s) has played
    EXPECT_EQ(audio->Count("step0"), 1);
    c.AnimMovement(0.7f);  // still moving: the loop goes on, it is not restarted
    Frames(16);            // 0.5 s: a restarted loop would have played step0 again
    EXPECT_EQ(audio->Count("step0"), 1);
    EXPECT_EQ(audio->Count("step1"), 0);
    c.AnimMovement(0.5f);
    EXPECT_FALSE(c.IsFootstepLoopRunning());
    Frames(128);
    EXPECT_EQ(audio->played.size(), 1u);
    EXPECT_FLOAT_EQ(c.Anim()->GetFloat("Movement"), 0.5f);
}

// The cycle repeats every 0.8 s, so the next step1 would come at 2.2 s, outside the 2 s that are
// run.
TEST_F(BaseAnimationTest, FootstepsPlayOncePerRunCycleAtTheirFractions) {
    auto& c = LoadedCharacter(ItemID::Skin_Timmy_0);
    RunWithSteps(c, {0.25f, 0.75f});
    c.AnimMovement(2.f);
    Frames(127);  // with the step inside the start: 128 frames, 2 s of running
    EXPECT_EQ(audio->Count("step0"), 3);  // past 0.2, 1.0, 1.8 s
    EXPECT_EQ(audio->Count("step1"), 2);  // past 0.6, 1.4 s
}

// The movement value must still reach the animator when there are no sounds to loop.
TEST_F(BaseAnimationTest, NoLoopingRunSoundsMeansNoFootstepLoop) {
    auto& c = LoadedCharacter(ItemID::Skin_Timmy_0);
    RunWithSteps(c, {});
    c.AnimMovement(2.f);
    EXPECT_FALSE(c.IsFootstepLoopRunning());
    EXPECT_FLOAT_EQ(c.Anim()->GetFloat("Movement"), 2.f);
}

// The returned length is the later of the record's duration and the end of its sound. A shout at
// 0.5 of 2 s starts at 1 s and ends at 1 s plus its own length, which exceeds 2 s because the
// sound is longer than 1 s. Started at 0 it ends within the 2 s, so the duration stands.
TEST_F(BaseAnimationTest, AngryLastsUntilALateShoutHasEnded) {
    auto& c = LoadedCharacter(ItemID::Skin_Boss_0);
    game::AnimationInfo& angry = Record(c, AnimationClipName::Angry);
    angry.IsCustomDuration = true;
    angry.CustomDuration = 2.f;
    const float sob = AudioLength("cry_sob.wav");
    // Guards the first case: a shorter sound, or one that failed to load, would end inside the 2 s
    // and not extend the length.
    ASSERT_GT(sob, 1.f);
    struct Case {
        float time;
        float expected;
    };
    for (const Case& k : {Case{0.5f, 1.f + sob}, Case{0.f, 2.f}}) {
        angry.audios = {{false, k.time, "cry_sob"}};
        EXPECT_NEAR(c.AnimStartAngry(), k.expected, 1e-4f) << k.time;
        EXPECT_EQ(c.currentAnimationInfo(), &angry);
    }
    angry.audios.clear();
    EXPECT_FLOAT_EQ(c.AnimStartAngry(), 2.f);
}

// The first call finds no clip, returns the default 2 s and stores the fallback clip in the
// record. The second call therefore finds a clip and returns that clip's length.
TEST_F(BaseAnimationTest, UseWithoutClipPlaysTheDefaultFixClipAndKeepsIt) {
    auto& c = LoadedCharacter(ItemID::Skin_Boss_0);
    game::AnimationInfo record;  // a prank target's record without clip
    const eng::ClipPtr fallback = Assets().anim_EnemyFixDefault;
    ASSERT_TRUE(fallback);
    // If the fallback itself lasted 2 s, the two calls could not be told apart.
    ASSERT_NE(fallback->length, 2.f);
    EXPECT_FLOAT_EQ(c.AnimStartUse(&record), 2.f);
    EXPECT_EQ(record.clip, fallback);
    EXPECT_EQ(c.currentAnimationInfo(), &record);
    EXPECT_EQ(c.Anim()->Overrides()->Get("Use"), fallback);
    EXPECT_EQ(c.Anim()->GetCurrentAnimatorStateInfo(1).name, "Use");
    EXPECT_FLOAT_EQ(c.AnimStartUse(&record), fallback->length);
}

// A null record is allowed for these four starts. Each returns 2 s whatever the length of its
// fallback, but still puts that clip into the override of the state's name and enters the state on
// layer 1. The table holds member pointers so that one loop can drive all four.
TEST_F(BaseAnimationTest, CannedStartsWithoutRecordLastTwoSeconds) {
    auto& c = LoadedCharacter(ItemID::Skin_Timmy_0);
    struct Case {
        const char* name;
        float (game::BaseAnimation::*start)(game::AnimationInfo*);
        const char* state;
        eng::ClipPtr fallback;
    };
    for (const Case& k : {Case{"use", &game::BaseAnimation::AnimStartUse, "Use", Assets().anim_EnemyFixDefault},
                          Case{"surprise", &game::BaseAnimation::AnimStartSurprise, "DinhTrap",
                               Assets().anim_EnemyTriggerDefault},
                          Case{"fix", &game::BaseAnimation::AnimStartFix, "Fix", Assets().anim_EnemyFixDefault},
                          Case{"setup", &game::BaseAnimation::AnimStartSetup, "Setup",
                               Assets().anim_PlayerSetupHigh}}) {
        EXPECT_FLOAT_EQ((c.*k.start)(nullptr), 2.f) << k.name;
        EXPECT_EQ(c.Anim()->GetCurrentAnimatorStateInfo(1).name, k.state) << k.name;
        EXPECT_EQ(c.Anim()->Overrides()->Get(k.state), k.fallback) << k.name;
    }
}

// Custom keeps the skin's own clip, while Low and High overwrite the clip in the skin's record.
// The change persists between calls, which is why the original clip is saved before the first one.
TEST_F(BaseAnimationTest, PickWithoutRecordPutsTheSharedHeightClipIntoTheSkinsRecord) {
    auto& c = LoadedCharacter(ItemID::Skin_Timmy_0);
    game::AnimationInfo& pick = Record(c, AnimationClipName::Pick);
    const eng::ClipPtr own = pick.clip;
    EXPECT_FLOAT_EQ(c.AnimStartPick(nullptr, game::AnimHighEnum::Custom), own->length);
    EXPECT_EQ(pick.clip, own);
    EXPECT_FLOAT_EQ(c.AnimStartPick(nullptr, game::AnimHighEnum::Low), Assets().anim_PlayerPickLow->length);
    EXPECT_EQ(pick.clip, Assets().anim_PlayerPickLow);
    EXPECT_EQ(c.Anim()->Overrides()->Get("Pick"), Assets().anim_PlayerPickLow);
    c.AnimStartPick(nullptr, game::AnimHighEnum::High);
    EXPECT_EQ(pick.clip, Assets().anim_PlayerPickHigh);
    game::AnimationInfo given;  // a given record is used as it is, whatever the height
    given.clip = own;
    c.AnimStartPick(&given, game::AnimHighEnum::Low);
    EXPECT_EQ(given.clip, own);
}

// The two counts are asserted first because the loop would prove nothing on an empty log. It then
// requires the female mix for angry_shout and the normal mix for every other sound played.
TEST_F(BaseAnimationTest, FemaleEnemyShoutsInTheFemaleMixButPunishesInTheNormalOne) {
    auto& c = LoadedCharacter(ItemID::Skin_Ba_Beo);
    c.AnimStartAngry();
    c.AnimStartPunish();
    Frames(200);
    ASSERT_GT(audio->Count("angry_shout"), 0);
    ASSERT_GT(audio->Count("punch"), 0);
    for (const auto& p : audio->played) EXPECT_EQ(p.femaleMix, p.name == "angry_shout") << p.name;
}

// No frame runs between or after the two calls, so the music stops and all three sounds must be
// issued during the calls themselves, in exactly this order.
TEST_F(BaseAnimationTest, FearAndWinStopTheMusicAndPlayTheirSounds) {
    auto& c = LoadedCharacter(ItemID::Skin_Timmy_0);
    c.AnimStartFear();
    EXPECT_EQ(c.Anim()->GetCurrentAnimatorStateInfo(1).name, "Fear");
    c.AnimStartWin();
    EXPECT_EQ(c.Anim()->GetCurrentAnimatorStateInfo(1).name, "Win");
    EXPECT_EQ(audio->musicStops, 2);
    std::vector<std::string> names;
    for (const auto& p : audio->played) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"CatchPlayer", "PlayerKeuBiBat", "PlayerYes"}));
}

TEST_F(BaseAnimationTest, CrossFadeWeightsAtKnownTimes) {
    auto& c = LoadedCharacter(ItemID::Skin_Boss_0);
    eng::Transform* arm = c.Skin()->transform().Find("Hips/Spine/Chest/RightArm");
    ASSERT_NE(arm, nullptr);
    // One step is animated before the rotation is read, so the rest pose comes from the running
    // animator.
    Animate(c, 0.1f);
    const glm::quat rest = arm->localRotation();
    // The 0.4 s fade does not alter the returned length. Each 0.1 s step adds 0.25 to the weight,
    // so the fourth reaches 1 and ends the transition.
    EXPECT_FLOAT_EQ(c.PlayAnim(AnimationClipName::Angry, 0.4f), c.GetAnimLenght(AnimationClipName::Angry));
    struct Case {
        float dt;
        float weight;
        bool fading;
    };
    for (const Case& k : {Case{0.1f, 0.25f, true}, Case{0.1f, 0.5f, true}, Case{0.1f, 0.75f, true},
                          Case{0.1f, 1.f, false}}) {
        Animate(c, k.dt);
        EXPECT_NEAR(c.Anim()->CurrentStateWeight(1), k.weight, 1e-4f);
        EXPECT_EQ(c.Anim()->IsInTransition(1), k.fading);
    }
    EXPECT_GT(glm::degrees(glm::angle(arm->localRotation() * glm::inverse(rest))), 90.f) << "fists up";
    // The 0.3 s step outlasts the 0.25 s fade-out, so layer 1 has settled in its empty state when
    // it is checked.
    c.StopAnim(0.25f);
    Animate(c, 0.3f);
    EXPECT_EQ(c.Anim()->GetCurrentAnimatorStateInfo(1).name, "Empty");
}

TEST_F(BaseAnimationTest, OverrideByPlaceholderNameOnARealSkin) {
    auto& c = LoadedCharacter(ItemID::Skin_Timmy_3);
    auto raise = std::make_shared<eng::AnimationClip>();
    raise->length = 0.6f;
    // Both keys hold the same angle, so the pose does not depend on the moment at which it is
    // sampled.
    raise->tracks.push_back({"Hips/Spine/Chest/LeftArm", eng::AnimatedProperty::LocalEuler,
                             {{0.f, glm::vec3(0.f, 0.f, -90.f)}, {0.6f, glm::vec3(0.f, 0.f, -90.f)}}});
    c.SwapAnimationClips(AnimationClipName::Use, raise);
    EXPECT_EQ(c.Anim()->Overrides()->Get("Use"), raise);
    EXPECT_FLOAT_EQ(c.Anim()->GetStateLength("Use", 1), 0.6f);
    EXPECT_EQ(c.Anim()->Overrides()->Get("Fix"), Record(c, AnimationClipName::Fix).clip) << "skin clips stay";
    c.Anim()->Play("Use", 1);
    Animate(c, 0.1f);
    const glm::vec3 euler = c.Skin()->transform().Find("Hips/Spine/Chest/LeftArm")->localEulerAngles();
    // The same rotation can be reported as -90 or 270 degrees; adding 360 and taking the remainder
    // turns both into 270.
    EXPECT_NEAR(std::fmod(euler.z + 360.f, 360.f), 270.f, 0.5f);
}

// The hips are preferred as the target, and the character's own position is used when the hips
// reference is cleared or there is no skin at all. The height check makes sure the hips are not
// simply at the character's origin.
TEST_F(BaseAnimationTest, TargetPositionIsTheHipsOrTheCharacter) {
    auto& c = LoadedCharacter(ItemID::Skin_Timmy_0);
    c.transform().SetPosition(glm::vec3(3.f, 0.f, 1.f));
    EXPECT_NEAR(glm::distance(c.GetTargetPos(), c.Skin()->Hips->position()), 0.f, 1e-5f);
    EXPECT_GT(c.GetTargetPos().y, 0.5f);
    c.Skin()->Hips.Reset();
    EXPECT_EQ(c.GetTargetPos(), c.GetPos());
    auto& bare = Character(ItemID::None, "Bare");
    bare.LoadSkin();
    EXPECT_EQ(bare.Skin(), nullptr);
    EXPECT_EQ(bare.GetTargetPos(), bare.GetPos());
    EXPECT_FLOAT_EQ(bare.AnimStartUse(nullptr), 2.f) << "no skin: only the default length";
}

// The reference to the old model tests false once that object is destroyed, which is checked after
// a frame has run. A failed load also removes the previous skin, so Skin() must be checked for
// null after changing skinID.
TEST_F(BaseAnimationTest, ReloadingASkinReplacesTheOldModel) {
    auto& c = LoadedCharacter(ItemID::Skin_Timmy_0);
    const eng::Ref<eng::GameObject> old(&c.Skin()->gameObject());
    c.skinID = ItemID::Skin_Timmy_1;
    c.LoadSkin();
    Frames(1);
    EXPECT_FALSE(old);
    ASSERT_NE(c.Skin(), nullptr);
    EXPECT_EQ(c.Skin()->transform().parent(), &c.transform());
    c.skinID = ItemID::Gem;  // no model of that name: left without a skin
    c.LoadSkin();
    EXPECT_EQ(c.Skin(), nullptr);
}

TEST_F(BaseAnimationTest, PositionsAroundTheCharacter) {
    auto& c = Character(ItemID::None);
    c.transform().SetPosition(glm::vec3(1.f, 0.f, 1.f));
    c.transform().SetRotation(eng::Transform::Euler(glm::vec3(0.f, 90.f, 0.f)));  // facing +X
    EXPECT_NEAR(glm::distance(c.GetFrontPos(), glm::vec3(1.5f, 0.f, 1.f)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::distance(c.GetBehindPos(), glm::vec3(0.5f, 0.f, 1.f)), 0.f, 1e-5f);
    auto& target = world().CreateGameObject("Target");
    target.transform().SetPosition(glm::vec3(1.f, 5.f, -3.f));
    c.RotateToObj(target.transform());
    EXPECT_NEAR(glm::distance(c.transform().forward(), glm::vec3(0.f, 0.f, -1.f)), 0.f, 1e-5f);
}
