/*
 * Plays AnimationInfo objects on a character and checks what they do over time to sounds,
 * particles, materials and switched objects. One plain test covers the length rule; the others
 * build a skinned character, start a play on it, step frames and read the state back. Delays are
 * fractions of the duration given to Play, so frame counts are chosen to land before or after such
 * a moment, at 1/64 s a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/AnimationInfo.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

using game::AnimationInfo;
using game::BodyPartRenderer;
using game::ModifyType;
using game::TimeRenderers;

eng::ClipPtr ClipOf(float length) {
    auto c = std::make_shared<eng::AnimationClip>();
    c->length = length;
    return c;
}

TimeRenderers ColourChange(BodyPartRenderer part, const std::string& attribute, glm::vec4 colour, float delay) {
    TimeRenderers r;
    r.ModType = ModifyType::Color;
    r.renderer = part;
    r.AttributeName = attribute;
    r.ColorSet = colour;
    r.delayNormalize = delay;
    return r;
}

TimeRenderers FloatChange(BodyPartRenderer part, const std::string& attribute) {
    TimeRenderers r;
    r.ModType = ModifyType::Float;
    r.renderer = part;
    r.AttributeName = attribute;
    r.AttributeCurve.keys = {{0.f, 0.f}, {1.f, 1.f}};
    return r;
}

}  // namespace

// The custom duration counts only when its flag is set, so the clip case ignores 9 and returns the
// clip's 1.5. Zero is a valid custom length, but a negative one falls through to 2, not to the
// clip's 1.5.
TEST(AnimationInfoLength, CustomDurationClipOrTwoSeconds) {
    struct Case {
        const char* name;
        bool custom;
        float customDuration;
        float clipLength;  // < 0: no clip
        float length;
    };
    for (const Case& c : {Case{"negative custom", true, -1.f, 1.5f, 2.f}, Case{"custom", true, 3.f, 1.5f, 3.f},
                          Case{"zero custom", true, 0.f, 1.5f, 0.f}, Case{"clip", false, 9.f, 1.5f, 1.5f},
                          Case{"nothing", false, 0.f, -1.f, 2.f}}) {
        AnimationInfo info;
        info.IsCustomDuration = c.custom;
        info.CustomDuration = c.customDuration;
        if (c.clipLength >= 0.f) info.clip = ClipOf(c.clipLength);
        EXPECT_FLOAT_EQ(info.Length(), c.length) << c.name;
    }
}

// A character with a hand-made skin: one renderer per body part and a few objects to switch.
class AnimationInfoTest : public CharacterFixture {
protected:
    // Enable targets start off and disable targets start on, so each switch shows as a change. The
    // emitter does not play by itself, so a playing state comes from the animation.
    void SetUp() override {
        CharacterFixture::SetUp();
        character = &Character(game::ItemID::None);
        auto& skinObject = world().CreateGameObject("Skin", nullptr, &character->transform());
        auto& skin = skinObject.AddComponent<game::PlayerSkinPrefab>();
        for (auto part : {BodyPartRenderer::Face, BodyPartRenderer::UpperBody}) {
            auto& go = world().CreateGameObject("Part", nullptr, &skinObject.transform());
            auto& ren = go.AddComponent<eng::MeshRenderer>();
            ren.sharedMaterials = {std::make_shared<eng::Material>(eng::ShaderKind::Lit, glm::vec4(0.5f))};
            skin.BodyParts.push_back({part, eng::Ref<eng::MeshRenderer>(&ren)});
        }
        character->skin = eng::Ref<game::PlayerSkinPrefab>(&skin);
        particle = &world().CreateGameObject("Burst").AddComponent<eng::ParticleSystem>();
        particle->playOnAwake = false;
        for (auto** o : {&startOn, &startOff, &endOn, &endOff}) *o = &world().CreateGameObject("Obj");
        startOn->SetActive(false);
        endOn->SetActive(false);
        Frames(1);
    }
    eng::Material& Mat(BodyPartRenderer part) { return character->GetRenderer(part)->material(); }
    static eng::Ref<eng::GameObject> R(eng::GameObject* g) { return eng::Ref<eng::GameObject>(g); }
    void AddObjects(AnimationInfo& info) {
        info.startEnableObjs = {R(startOn)};
        info.startDisableObjs = {R(startOff)};
        info.endEnableObjs = {R(endOn)};
        info.endDisableObjs = {R(endOff)};
    }
    // The order is startOn, startOff, endOn, endOff, and an untouched set reads false, true,
    // false, true.
    [[nodiscard]] std::vector<bool> Actives() const {
        return {startOn->activeSelf(), startOff->activeSelf(), endOn->activeSelf(), endOff->activeSelf()};
    }

    game::BaseAnimation* character = nullptr;
    eng::ParticleSystem* particle = nullptr;
    eng::GameObject* startOn = nullptr;
    eng::GameObject* startOff = nullptr;
    eng::GameObject* endOn = nullptr;
    eng::GameObject* endOff = nullptr;
};

TEST_F(AnimationInfoTest, SoundPlaysAtItsFractionOfLengthAndNeverOnAPreview) {
    for (bool preview : {false, true}) {
        audio->played.clear();
        character->IsPreview = preview;
        AnimationInfo info;
        info.clip = ClipOf(3.f);
        info.audios = {{false, 0.5f, "punch"}};
        const float t0 = eng::Time::time();
        info.Play(*character, info.Length(), false);
        // 1.4 s is cut to 89 frames, or 1.39 s, just before the sound is due at 0.5 * 3 = 1.5 s.
        // The 12 frames that follow make 101, or 1.58 s, just after it.
        Frames(static_cast<int>(1.4f / kFrame));
        EXPECT_EQ(audio->Count("punch"), 0) << preview;
        Frames(static_cast<int>(0.2f / kFrame));
        if (preview) {
            EXPECT_TRUE(audio->played.empty());
        } else {
            ASSERT_EQ(audio->played.size(), 1u);
            EXPECT_NEAR(audio->played[0].time - t0, 1.5f, kFrame + 1e-4f);
        }
    }
}

TEST_F(AnimationInfoTest, DurationMinusOneAppliesColoursAtOnceAndNoFloats) {
    AnimationInfo info;
    const glm::vec4 red(1.f, 0.f, 0.f, 1.f);
    info.renderers = {ColourChange(BodyPartRenderer::Face, "_EmissionColor", red, 0.5f),
                      FloatChange(BodyPartRenderer::UpperBody, "_IsFlicker")};
    // With no duration to take a fraction of, the 0.5 delay is dropped and the colour is set
    // inside this call, before a frame has passed.
    info.Play(*character, -1.f, false);
    EXPECT_EQ(Mat(BodyPartRenderer::Face).GetColor("_EmissionColor"), red);
    Frames(20);
    EXPECT_FALSE(Mat(BodyPartRenderer::UpperBody).HasProperty("_IsFlicker"));
}

TEST_F(AnimationInfoTest, FloatCurveIsSampledEachFrameAndNeverAtOne) {
    AnimationInfo info;
    info.renderers = {FloatChange(BodyPartRenderer::UpperBody, "_Invisible")};
    info.Play(*character, 0.25f, false);  // 16 frames of 1/64 s
    // Play takes the first sample itself, at 0. The -1 fallback tells a missing property from a
    // sampled 0.
    EXPECT_FLOAT_EQ(Mat(BodyPartRenderer::UpperBody).GetFloat("_Invisible", -1.f), 0.f);
    Frames(8);
    EXPECT_NEAR(Mat(BodyPartRenderer::UpperBody).GetFloat("_Invisible"), 0.5f, 1e-4f);
    // The play ends during these frames. Its last sample is taken at 15 of 16 frames, 0.9375, and
    // that value stays on the material, so the curve's end key is not reached.
    Frames(30);
    EXPECT_NEAR(Mat(BodyPartRenderer::UpperBody).GetFloat("_Invisible"), 15.f / 16.f, 1e-4f);
}

TEST_F(AnimationInfoTest, LaterApplicationOnASlotReplacesTheEarlierOne) {
    AnimationInfo info;
    const glm::vec4 red(1.f, 0.f, 0.f, 1.f);
    const glm::vec4 blue(0.f, 0.f, 1.f, 1.f);
    info.renderers = {ColourChange(BodyPartRenderer::Face, "_Color", red, 0.f),
                      ColourChange(BodyPartRenderer::Face, "_EmissionColor", blue, 0.5f)};
    info.Play(*character, 1.f, false);
    EXPECT_EQ(Mat(BodyPartRenderer::Face).color(), red);
    // Blue is due at frame 32. It replaces the slot's whole override rather than adding to it, so
    // the red goes and the material's own 0.5 shows again.
    Frames(40);
    EXPECT_EQ(Mat(BodyPartRenderer::Face).GetColor("_EmissionColor"), blue);
    EXPECT_EQ(Mat(BodyPartRenderer::Face).color(), glm::vec4(0.5f)) << "the earlier override is gone";
}

TEST_F(AnimationInfoTest, DoneCancelsPendingEffectsAndJumpsToTheEndState) {
    AnimationInfo info;
    info.clip = ClipOf(1.f);
    info.audios = {{false, 0.5f, "punch"}};
    info.particles = {{0.5f, eng::Ref<eng::ParticleSystem>(particle)}};
    AddObjects(info);
    info.Play(*character, info.Length(), false);
    EXPECT_EQ(Actives(), (std::vector<bool>{true, false, false, true}));
    // 10 frames are 0.16 s, so the sound and the particles due at 0.5 s are still pending. Done
    // flips the end objects at once and leaves the start objects switched.
    Frames(10);
    info.Done();
    EXPECT_EQ(Actives(), (std::vector<bool>{true, false, true, false}));
    Frames(100);
    EXPECT_TRUE(audio->played.empty());
    EXPECT_FALSE(particle->isPlaying());
}

TEST_F(AnimationInfoTest, CompletePlayRunsItsEffectsAndStopUndoesIt) {
    AnimationInfo info;
    info.clip = ClipOf(1.f);
    info.particles = {{0.5f, eng::Ref<eng::ParticleSystem>(particle)}};
    AddObjects(info);
    const std::vector<bool> before = Actives();
    info.Play(*character, info.Length(), false);
    // 40 frames are 0.63 s, past the particles at 0.5 s but short of the length of 1 s. The next
    // 30 bring it to 1.09 s, where the end objects have switched.
    Frames(40);
    EXPECT_TRUE(particle->isPlaying());
    EXPECT_EQ(Actives(), (std::vector<bool>{true, false, false, true})) << "end objects wait for Length";
    Frames(30);
    EXPECT_EQ(Actives(), (std::vector<bool>{true, false, true, false}));
    // Stop puts back all four objects, even after the play has run to its end, where Done would
    // keep the end state.
    info.Stop();
    EXPECT_EQ(Actives(), before);
    EXPECT_FALSE(particle->isPlaying());
}

TEST_F(AnimationInfoTest, StoppingTheCharactersRoutinesEndsThePlay) {
    AnimationInfo info;
    info.clip = ClipOf(1.f);
    info.audios = {{false, 0.5f, "punch"}};
    AddObjects(info);
    info.Play(*character, info.Length(), false);
    // The play runs as a routine of the character, so stopping those drops what was pending.
    // Unlike Done, this does not switch the end objects.
    eng::StopAllRoutines(*character);
    Frames(100);
    EXPECT_TRUE(audio->played.empty());
    EXPECT_FALSE(endOn->activeSelf());
}

// A texture change fills the material's texture slot the renderer samples, and the next change on
// that slot puts the authored texture back.
TEST_F(AnimationInfoTest, TextureChangesFillTheSampledSlotAndTheNextChangeRestoresIt) {
    Mat(BodyPartRenderer::Face).SetTexture("_MainTex", "wall_plaster");
    TimeRenderers swap;
    swap.ModType = ModifyType::Texture;
    swap.renderer = BodyPartRenderer::Face;
    swap.AttributeName = "_MainTex";
    swap.TextureSet = "floor_grass";
    AnimationInfo info;
    info.renderers = {swap};
    info.Play(*character, -1.f, false);
    EXPECT_EQ(Mat(BodyPartRenderer::Face).GetTextureName("_MainTex"), "floor_grass");
    ASSERT_TRUE(Mat(BodyPartRenderer::Face).GetTexture("_MainTex"));
    EXPECT_EQ(Mat(BodyPartRenderer::Face).GetTexture("_MainTex")->name(), "floor_grass");
    // A second AnimationInfo makes this change, so the override belongs to the renderer's slot and
    // not to the object that set it.
    AnimationInfo other;
    other.renderers = {ColourChange(BodyPartRenderer::Face, "_Color", glm::vec4(1.f), 0.f)};
    other.Play(*character, -1.f, false);
    EXPECT_EQ(Mat(BodyPartRenderer::Face).GetTextureName("_MainTex"), "wall_plaster");
}
