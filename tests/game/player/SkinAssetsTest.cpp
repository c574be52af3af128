/*
 * Loads the authored character skins through CharacterFixture and checks the assets behind them:
 * body references, renderers, animation records, sounds and the poses the rigs reach. The records
 * are the centre of it: GetAnimationInfo finds the record for a clip name, ClipStateName gives the
 * animator state for the same name, and both have to lead to one and the same clip. Pointers that
 * later lines follow are checked with ASSERT, which ends the whole test at the first gap, while a
 * failed EXPECT lets the loop go on to the next skin. The last test drives the animator by hand
 * and reads hand and foot positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioCatalog.h"
#include "game/player/PetSkinPrefab.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

using game::AnimationClipName;
using game::ItemID;

using A = AnimationClipName;
// Clips that players and enemies alike must carry, since the first test looks up each of them on
// each skin. A clip that only some skins have would fail there and needs a table of its own, like
// the enemy clips further down.
const std::vector<AnimationClipName> kTaskClips = {
    A::Idle,   A::Walk,   A::Run,  A::Angry, A::Fix,  A::Use,   A::DinhTrap,  A::DinhTrapSee,
    A::Punish, A::Beaten, A::Fear, A::Win,   A::Pick, A::Setup, A::HideStart, A::HideEnd,
};

std::vector<ItemID> AuthoredSkins() {
    std::vector<ItemID> ids;
    // The bound is inclusive, so this adds eleven ids, Skin_Timmy_0 plus 0 up to plus 10. It
    // counts on those enum values being consecutive: an unrelated id inserted among them would be
    // tested as a skin and push the last one out.
    for (int i = 0; i <= 10; ++i) ids.push_back(static_cast<ItemID>(static_cast<int>(ItemID::Skin_Timmy_0) + i));
    ids.push_back(ItemID::Skin_Boss_0);
    ids.push_back(ItemID::Skin_Ba_Beo);
    return ids;
}

}  // namespace

class SkinAssetsTest : public CharacterFixture {};

TEST_F(SkinAssetsTest, EverySkinLoadsCleanlyWithEveryClipItsTasksPlay) {
    const auto catalog = eng::AudioCatalog::Load(eng::Resources::AssetsRoot() / "audio" / "catalog.json");
    ASSERT_TRUE(catalog);
    for (ItemID id : AuthoredSkins()) {
        const std::string name(game::GameAssetsManager::SkinName(id));
        auto& c = LoadedCharacter(id, name);
        ASSERT_NE(c.Skin(), nullptr) << name;
        ASSERT_NE(c.Anim(), nullptr) << name;
        EXPECT_TRUE(c.Skin()->LeftHand && c.Skin()->RightHand && c.Skin()->Hips && c.Skin()->Eyes && c.Skin()->HeadKnob)
            << name;
        for (auto part : {game::BodyPartRenderer::Face, game::BodyPartRenderer::UpperBody,
                          game::BodyPartRenderer::LowerBody, game::BodyPartRenderer::Foot})
            EXPECT_NE(c.GetRenderer(part), nullptr) << name;
        for (AnimationClipName clip : kTaskClips) {
            const std::string state = game::ClipStateName(clip);
            const game::AnimationInfo* info = c.Skin()->GetAnimationInfo(clip);
            ASSERT_NE(info, nullptr) << name << " " << state;
            ASSERT_TRUE(info->clip) << name << " " << state;
            // Three tracks are the least that passes, so a clip that exists but is nearly empty
            // still fails.
            EXPECT_GT(info->clip->tracks.size(), 2u) << name << " " << state << ": a real motion";
            EXPECT_TRUE(c.Anim()->HasState(1, state)) << name << " " << state;
            // The state has to be overridden with the very clip of the record. With another clip
            // there, the record's sounds and length would belong to a motion that is not the one
            // playing.
            EXPECT_EQ(c.Anim()->Overrides()->Get(state), info->clip) << name << " " << state;
            for (const auto& a : info->audios)
                EXPECT_NE(catalog->Find(eng::AudioCatalog::Kind::Clip, a.clip), nullptr) << name << " " << a.clip;
            for (const auto& p : info->particles) EXPECT_TRUE(p.particle) << name << " " << state;
            for (const auto& r : info->renderers) EXPECT_NE(c.GetRenderer(r.renderer), nullptr) << name << " " << state;
            for (const auto* objs : {&info->startEnableObjs, &info->endDisableObjs})
                for (const auto& o : *objs) {
                    ASSERT_TRUE(o) << name << " " << state;
                    // What a clip switches on or off must hang below this skin's own root, so
                    // playing it cannot toggle an object of another model.
                    EXPECT_TRUE(o->transform().IsChildOf(c.Skin()->transform())) << name << " " << state;
                }
        }
        EXPECT_GT(c.GetAnimLenght(AnimationClipName::Run), 0.f) << name;
    }
    // Counted after the loop, so a message logged for any of the thirteen skins fails the test.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

// The clips only the enemy plays: the pets' attacks on him, his laugh and his nap, each with the
// sound that tells it apart, on both enemy models. A stay on one lasts as long as its record.
TEST_F(SkinAssetsTest, EnemySkinsCarryThePetAttacksTheLaughAndTheNapWithTheirSounds) {
    const auto catalog = eng::AudioCatalog::Load(eng::Resources::AssetsRoot() / "audio" / "catalog.json");
    ASSERT_TRUE(catalog);
    const struct {
        AnimationClipName clip;
        const char* sound;
    } cases[] = {{A::BeatenByParrot, "parrot_squawk"}, {A::BeatenByCat, "cat_hiss"},
                 {A::BeatenByMonkey, "monkey_chatter"}, {A::Happy, "laugh"}, {A::Sleep, "snore"}};
    for (ItemID id : {ItemID::Skin_Boss_0, ItemID::Skin_Ba_Beo}) {
        const std::string name(game::GameAssetsManager::SkinName(id));
        auto& c = LoadedCharacter(id, name);
        for (const auto& row : cases) {
            const std::string state = game::ClipStateName(row.clip);
            const game::AnimationInfo* info = c.Skin()->GetAnimationInfo(row.clip);
            ASSERT_NE(info, nullptr) << name << " " << state;
            ASSERT_TRUE(info->clip) << name << " " << state;
            EXPECT_GT(info->clip->tracks.size(), 2u) << name << " " << state << ": a real motion";
            EXPECT_EQ(c.Anim()->Overrides()->Get(state), info->clip) << name << " " << state;
            // A record may list several sounds; one with the expected name is enough.
            const bool hasSound = std::any_of(info->audios.begin(), info->audios.end(),
                                              [&](const auto& a) { return a.clip == row.sound; });
            EXPECT_TRUE(hasSound) << name << " " << state << " plays " << row.sound;
            for (const auto& a : info->audios)
                EXPECT_NE(catalog->Find(eng::AudioCatalog::Kind::Clip, a.clip), nullptr) << name << " " << a.clip;
            // PlayAnim's return value is what a caller can wait for, so it has to equal the length
            // of the record, fade or no fade.
            EXPECT_FLOAT_EQ(c.PlayAnim(row.clip, game::BaseAnimation::kCannedFade), info->Length())
                << name << " " << state << ": a stay on it lasts its record";
            EXPECT_GT(info->Length(), 0.5f) << name << " " << state;
        }
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST_F(SkinAssetsTest, EnemiesCarryTheirHuntParticleAndThePlayersNone) {
    auto& boss = LoadedCharacter(ItemID::Skin_Boss_0);
    auto& player = LoadedCharacter(ItemID::Skin_Timmy_0);
    EXPECT_TRUE(boss.Skin()->angrySuperParticle);
    EXPECT_FALSE(player.Skin()->angrySuperParticle);
    EXPECT_FALSE(boss.IsFemale());
    EXPECT_TRUE(LoadedCharacter(ItemID::Skin_Ba_Beo).IsFemale());
}

TEST_F(SkinAssetsTest, LookupsByIdAndClipName) {
    const game::GameAssetsManager* assets = game::GameAssetsManager::Instance();
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(assets->GetSkin(ItemID::Gem), nullptr) << "not a character";
    EXPECT_EQ(assets->GetSkin(ItemID::Coin), nullptr);
    ASSERT_NE(assets->GetSkin(ItemID::Skin_Timmy_10), nullptr);
    EXPECT_EQ(assets->GetSkin(ItemID::Skin_Timmy_10)->name(), "Skin_Timmy_10");
    ASSERT_NE(assets->GetPlayerSkinData(ItemID::Skin_Timmy_2), nullptr);
    // The boss loads as a character in the tests above, yet has no player data: the two lookups
    // cover different sets of ids.
    EXPECT_EQ(assets->GetPlayerSkinData(ItemID::Skin_Boss_0), nullptr);
    EXPECT_TRUE(assets->footStep && assets->footStepEnemy);

    auto& c = LoadedCharacter(ItemID::Skin_Timmy_0);
    game::PlayerSkinPrefab& skin = *c.Skin();
    EXPECT_EQ(skin.GetAnimationInfo(AnimationClipName::SkinPose), nullptr);
    game::AnimationInfo second;
    second.clipName = AnimationClipName::Angry;
    skin.animationInfos.push_back(second);
    // The address of the added record is taken after push_back, because a growing vector may move
    // its elements. The result must differ from it, as the earlier Angry record comes first in the
    // list.
    EXPECT_NE(skin.GetAnimationInfo(AnimationClipName::Angry), &skin.animationInfos.back()) << "the first one wins";
}

TEST_F(SkinAssetsTest, RenderSwitchHidesAndShowsTheWholeModel) {
    auto& c = LoadedCharacter(ItemID::Skin_Timmy_4);
    c.Skin()->SetRenderActive(false);
    EXPECT_FALSE(c.Skin()->gameObject().activeSelf());
    c.Skin()->SetRenderActive(true);
    // activeInHierarchy also needs every parent to be active, so this says more than activeSelf
    // would.
    EXPECT_TRUE(c.Skin()->gameObject().activeInHierarchy());
}

TEST_F(SkinAssetsTest, PetSkinIsAPlayerSkin) {
    auto& go = world().CreateGameObject("Pet");
    auto& pet = go.AddComponent<game::PetSkinPrefab>();
    EXPECT_EQ(go.GetComponent<game::PlayerSkinPrefab>(), &pet);
}

TEST_F(SkinAssetsTest, RigsStandOnTheFloorAndSwingTheirArmsWhenWalking) {
    for (ItemID id : {ItemID::Skin_Timmy_0, ItemID::Skin_Boss_0, ItemID::Skin_Ba_Beo}) {
        auto& c = LoadedCharacter(id, std::string(game::GameAssetsManager::SkinName(id)));
        eng::Transform& skin = c.Skin()->transform();
        eng::Transform* foot = skin.Find("Hips/LeftUpLeg/LeftLeg/LeftFoot");
        ASSERT_NE(foot, nullptr);
        // A step of zero seconds applies the pose of the current state without moving on in time.
        Animate(c, 0.f);
        EXPECT_NEAR(foot->position().y, 0.f, 0.1f) << "idle feet on the floor";
        c.AnimMovement(1.3f);
        Animate(c, 0.f);  // start of the walk cycle: left arm back, right arm forward
        // Kept as plain numbers, because the hand transforms move with the next Animate. The
        // limits of 0.1 on either side of zero work only while the character stands at z 0.
        const float leftAtStart = c.Skin()->LeftHand->position().z;
        const float rightAtStart = c.Skin()->RightHand->position().z;
        EXPECT_LT(leftAtStart, -0.1f);
        EXPECT_GT(rightAtStart, 0.1f);
        // The step is taken from the length of the state now playing, so the half cycle stays
        // right for a rig whose walk is longer or shorter.
        Animate(c, c.Anim()->GetCurrentAnimatorStateInfo(0).length * 0.5f);  // half a cycle later they swap
        EXPECT_GT(c.Skin()->LeftHand->position().z, 0.1f);
        EXPECT_LT(c.Skin()->RightHand->position().z, -0.1f);
        c.AnimStartAngry();
        Animate(c, 0.25f);
        // The pose is read 0.45 s after the angry clip is asked for, in two steps.
        Animate(c, 0.2f);
        EXPECT_GT(c.Skin()->RightHand->position().y, c.Skin()->Eyes->position().y) << "fists above the head";
        // Moves the finished character away along x before the next one loads; z stays 0.
        c.transform().SetPosition(glm::vec3(5.f, 0.f, 0.f));
    }
}
