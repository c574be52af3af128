/*
 * Checks the authored models of the pets, the guard dog and the wall camera: their clips, bones,
 * sounds, particles and task records. The tests share one table of models, each with the clips it
 * must have, and Load fetches a model by name from the Skins folder. Tests that read data use the
 * loaded prefab directly, while those that pose a body instantiate a copy, evaluate its animator
 * and destroy it again. The helpers reduce clips and meshes to what can be compared: animated
 * channels, whether anything moves, and drawn height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "game/characters/BaseAnimation.h"
#include "game/player/PetSkinPrefab.h"
#include "tests/support/TestWorld.h"

namespace {

using game::AnimationClipName;
using game::PetTaskType;
using game::Speed;
using game::Task;
using A = AnimationClipName;

// The clips each pet must supply. A clip added here is demanded of all eight pets at once.
const std::vector<AnimationClipName> kPetClips = {A::Idle,  A::Walk,  A::Run, A::Punish,
                                                  A::Pick,  A::Happy, A::Win, A::SkinPose};
const std::vector<AnimationClipName> kDogClips = {A::Idle,         A::Walk,        A::Run,    A::Sua,  A::DanhHoi,
                                                  A::DogCanPlayer, A::BeatenByCat, A::CryRun, A::Sleep};
const std::vector<AnimationClipName> kCameraClips = {A::Idle, A::TriggerCamera};

struct Model {
    std::string name;
    // Points at one of the shared lists above and owns nothing, so models of one kind use the same
    // list.
    const std::vector<AnimationClipName>* clips;
    bool onTheFloor;  // a pet or the dog; the camera hangs on a wall
};

// The tests that loop over models see just these entries; a new model goes unchecked until it is
// added.
const std::vector<Model> kModels = {
    {"Skin_Player_Cat", &kPetClips, true},     {"Skin_Player_Parrot", &kPetClips, true},
    {"Skin_Player_Monkey", &kPetClips, true},  {"Skin_Player_Pig", &kPetClips, true},
    {"Skin_Player_Chicken", &kPetClips, true}, {"Skin_Player_Chick", &kPetClips, true},
    {"Skin_Player_Duck", &kPetClips, true},    {"Skin_Player_Rabbit", &kPetClips, true},
    {"Skin_BullDog_0", &kDogClips, true},      {"EnemyCamera", &kCameraClips, false},
};

using Channel = std::pair<std::string, eng::AnimatedProperty>;

// Reduces a clip to the pairs of bone path and property it drives. A bone with both a position and
// a rotation track gives two entries, while repeated pairs fold into one.
std::set<Channel> Channels(const eng::AnimationClip& clip) {
    std::set<Channel> out;
    for (const eng::AnimationTrack& t : clip.tracks) out.emplace(t.path, t.property);
    return out;
}

// Compares each key with the first key of its own track, so one differing key anywhere is enough.
// Tracks with a single key count as still, and for an empty track the inner loop does not run, so
// front() is not called on it.
bool Moves(const eng::AnimationClip& clip) {
    for (const eng::AnimationTrack& t : clip.tracks)
        for (const eng::Keyframe& k : t.keys)
            if (k.value != t.keys.front().value) return true;
    return false;
}

// Lowest and highest world height of everything the model draws.
std::pair<float, float> DrawnHeights(const eng::GameObject& root) {
    // Starting from the opposite extremes lets the first vertex set both values. If nothing is
    // drawn they stay there, and the height checks then fail. lowest() is needed because min() of
    // a float is the smallest positive number, not the most negative.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const eng::MeshFilter* filter : root.GetComponentsInChildren<eng::MeshFilter>()) {
        const auto mesh = filter->sharedMesh();
        if (!mesh) continue;
        for (const glm::vec3& v : mesh->vertices()) {
            // Vertices are stored in the mesh's own space. Going through the filter's transform
            // brings in the current pose, so the result depends on what the animator last
            // evaluated.
            const float y = filter->transform().TransformPoint(v).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    return {low, high};
}

class PetSkinModelsTest : public testing_support::TestWorld {
protected:
    // Returns the component on the loaded prefab itself, not a copy. Instantiate it before posing
    // it, or the change would stay on the shared asset for whoever loads it next.
    static game::PetSkinPrefab* Load(const std::string& name) {
        return eng::Resources::Load<game::PetSkinPrefab>("Skins/" + name);
    }
};

TEST_F(PetSkinModelsTest, EveryModelLoadsWithARealMotionAndItsEffectsForEachClip) {
    const auto catalog = eng::AudioCatalog::Load(eng::Resources::AssetsRoot() / "audio" / "catalog.json");
    ASSERT_TRUE(catalog);
    for (const Model& model : kModels) {
        game::PetSkinPrefab* skin = Load(model.name);
        ASSERT_NE(skin, nullptr) << model.name;
        // The catalogue finds a model by its object name.
        EXPECT_EQ(skin->gameObject().name(), model.name);
        // These are ASSERTs because the lines below go through the pointer; an EXPECT would carry
        // on and crash on a null one.
        ASSERT_TRUE(skin->anim) << model.name;
        ASSERT_NE(skin->anim->Controller(), nullptr) << model.name;
        EXPECT_TRUE(skin->Eyes && skin->HeadKnob && skin->Hips) << model.name;
        // The camera is left out here, since it has no Run clip in its list.
        if (model.onTheFloor) {
            // The footstep loop plays the looping sounds of the Run record.
            const game::AnimationInfo* run = skin->GetAnimationInfo(A::Run);
            ASSERT_NE(run, nullptr) << model.name;
            EXPECT_TRUE(std::any_of(run->audios.begin(), run->audios.end(), [](const auto& a) { return a.loop; }))
                << model.name;
        }
        for (AnimationClipName clipName : *model.clips) {
            const std::string state = game::ClipStateName(clipName);
            const game::AnimationInfo* info = skin->GetAnimationInfo(clipName);
            ASSERT_NE(info, nullptr) << model.name << " " << state;
            ASSERT_TRUE(info->clip) << model.name << " " << state;
            EXPECT_GT(info->Length(), 0.f) << model.name << " " << state;
            EXPECT_TRUE(Moves(*info->clip)) << model.name << " " << state << ": a real motion";
            // A clip needs two things to be playable: its record on the skin and a state of the
            // same name on the animator's action layer.
            EXPECT_TRUE(skin->anim->HasState(game::BaseAnimation::kActionLayer, state)) << model.name << " " << state;
            // Track paths are resolved from the model's root, so renaming or moving a bone breaks
            // the clips that name it, and this loop reports which.
            for (const eng::AnimationTrack& track : info->clip->tracks)
                EXPECT_NE(skin->transform().Find(track.path), nullptr)
                    << model.name << " " << state << " animates a missing bone " << track.path;
            for (const auto& a : info->audios)
                EXPECT_NE(catalog->Find(eng::AudioCatalog::Kind::Clip, a.clip), nullptr) << model.name << " " << a.clip;
            // Particles must sit below the model's root, so that they belong to the model and move
            // with it.
            for (const auto& p : info->particles) {
                ASSERT_TRUE(p.particle) << model.name << " " << state;
                EXPECT_TRUE(p.particle->transform().IsChildOf(skin->transform())) << model.name << " " << state;
            }
        }
    }
    // Checked once after the loop, so a message logged while loading any of the models fails the
    // test.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

// When an action fades out, the locomotion clips are what put the body back; a bone property they
// leave alone would keep the action's last pose for good.
TEST_F(PetSkinModelsTest, LocomotionSetsEveryBonePropertyAnActionMoves) {
    for (const Model& model : kModels) {
        game::PetSkinPrefab* skin = Load(model.name);
        ASSERT_NE(skin, nullptr) << model.name;
        // The union of channels over all clips of the model, locomotion included, so Idle, Walk
        // and Run must also cover each other. If Pick turns a head bone and Walk has no rotation
        // track for it, the test fails and names Walk and that bone.
        std::set<Channel> acted;
        for (const game::AnimationInfo& info : skin->animationInfos)
            if (info.clip) acted.merge(Channels(*info.clip));
        // The camera does not walk, so Idle alone has to bring its body back.
        const std::vector<AnimationClipName> locomotion =
            model.onTheFloor ? std::vector{A::Idle, A::Walk, A::Run} : std::vector{A::Idle};
        for (AnimationClipName clipName : locomotion) {
            const game::AnimationInfo* info = skin->GetAnimationInfo(clipName);
            ASSERT_TRUE(info && info->clip) << model.name;
            const std::set<Channel> covered = Channels(*info->clip);
            for (const Channel& c : acted)
                EXPECT_TRUE(covered.count(c)) << model.name << " " << game::ClipStateName(clipName) << " leaves "
                                              << c.first << " to the last action";
        }
    }
}

TEST_F(PetSkinModelsTest, PetsAndTheDogStandOnTheFloorAndReachAPlayersKnee) {
    for (const Model& model : kModels) {
        if (!model.onTheFloor) continue;
        game::PetSkinPrefab* skin = Load(model.name);
        ASSERT_NE(skin, nullptr) << model.name;
        auto& copy = eng::Instantiate(*skin);
        // A step of zero applies the pose without moving time on, so the heights are those of the
        // opening pose and not of the bind pose.
        copy.anim->Evaluate(0.f);
        const auto [low, high] = DrawnHeights(copy.gameObject());
        // Feet may hover or sink by up to 3 cm.
        EXPECT_NEAR(low, 0.f, 0.03f) << model.name << " feet on the floor";
        EXPECT_GT(high, 0.2f) << model.name;
        EXPECT_LT(high, 0.75f) << model.name << " knee-high to a 1.7 m player";
        // Destroyed within the loop, so copies of earlier models do not pile up in the world.
        eng::World::Current().Destroy(copy.gameObject());
    }
}

// Bone paths from the model's root to a left and a right foot that should swing against each
// other.
struct Feet {
    const char* model;
    const char* left;
    const char* right;
};

TEST_F(PetSkinModelsTest, WalkingSwingsTheLeftAndRightFeetInTurn) {
    // Four-legged models are judged by one pair of legs: the front paws for cat and pig, the back
    // paws for rabbit and dog. The others have a single pair.
    const Feet kFeet[] = {
        {"Skin_Player_Cat", "Hips/LegFL/PawFL", "Hips/LegFR/PawFR"},
        {"Skin_Player_Pig", "Hips/LegFL/PawFL", "Hips/LegFR/PawFR"},
        {"Skin_Player_Rabbit", "Hips/LegBL/PawBL", "Hips/LegBR/PawBR"},
        {"Skin_BullDog_0", "Hips/LegBL/PawBL", "Hips/LegBR/PawBR"},
        {"Skin_Player_Parrot", "Hips/LeftLeg/LeftFoot", "Hips/RightLeg/RightFoot"},
        {"Skin_Player_Chicken", "Hips/LeftLeg/LeftFoot", "Hips/RightLeg/RightFoot"},
        {"Skin_Player_Chick", "Hips/LeftLeg/LeftFoot", "Hips/RightLeg/RightFoot"},
        {"Skin_Player_Duck", "Hips/LeftLeg/LeftFoot", "Hips/RightLeg/RightFoot"},
        {"Skin_Player_Monkey", "Hips/LeftLeg/LeftFoot", "Hips/RightLeg/RightFoot"},
    };
    for (const Feet& f : kFeet) {
        game::PetSkinPrefab* skin = Load(f.model);
        ASSERT_NE(skin, nullptr) << f.model;
        auto& copy = eng::Instantiate(*skin);
        eng::Animator& animator = *copy.anim;
        const eng::Transform* left = copy.transform().Find(f.left);
        const eng::Transform* right = copy.transform().Find(f.right);
        ASSERT_TRUE(left && right) << f.model;
        animator.SetFloat(game::BaseAnimation::kMovementParameter, 1.3f);
        // The zero step lets the animator take in the movement value before its state is read, so
        // `cycle` is the length that belongs to 1.3.
        animator.Evaluate(0.f);
        const float cycle = animator.GetCurrentAnimatorStateInfo(0).length;
        ASSERT_GT(cycle, 0.f) << f.model;
        // Samples at a quarter and, after another half, at three quarters of the cycle. For a
        // cycle of 0.8 s that is 0.2 s and 0.6 s, the two moments when the stride should be open
        // in opposite directions.
        animator.Evaluate(cycle * 0.25f);
        // The copy is not rotated, so world z is its forward axis, and the sign tells which foot
        // leads: positive means the right one.
        const float first = right->position().z - left->position().z;
        animator.Evaluate(cycle * 0.5f);
        const float second = right->position().z - left->position().z;
        EXPECT_GT(std::abs(first), 0.02f) << f.model << ": one foot ahead of the other";
        EXPECT_GT(std::abs(second), 0.02f) << f.model;
        // The product is negative just when the signs differ: 0.05 and -0.04 give -0.002, while
        // the same foot leading twice gives a positive number.
        EXPECT_LT(first * second, 0.f) << f.model << ": half a cycle later the other foot leads";
        eng::World::Current().Destroy(copy.gameObject());
    }
}

// One row of the expected schedule: the clip is the key for the lookup, the other fields are
// compared with the record found.
struct DogRecord {
    AnimationClipName clip;
    PetTaskType type;
    Task::TaskLoop loop;
    Speed speed;
    bool detects;
};

TEST_F(PetSkinModelsTest, GuardDogCarriesItsBarkSniffBlockAndScheduleRecords) {
    game::PetSkinPrefab* loaded = Load("Skin_BullDog_0");
    ASSERT_NE(loaded, nullptr);
    game::PetSkinPrefab& dog = *loaded;
    using L = Task::TaskLoop;
    // Barking and sleeping are the two records that do not detect others; the remaining five do.
    const DogRecord expected[] = {
        {A::Sua, PetTaskType::DogSua, L::Once, Speed::None, false},
        {A::DanhHoi, PetTaskType::PetGoto, L::Once, Speed::None, true},
        {A::DogCanPlayer, PetTaskType::DogCanPlayer, L::Once, Speed::FastRun, true},
        {A::Walk, PetTaskType::PetGoto, L::Loop, Speed::Walk, true},
        {A::Run, PetTaskType::PetGoto, L::Loop, Speed::Run, true},
        {A::Sleep, PetTaskType::PetGoto, L::Loop, Speed::None, false},
        {A::Idle, PetTaskType::PetGoto, L::Loop, Speed::None, true},
    };
    for (const DogRecord& e : expected) {
        const auto record = dog.GetTask(e.clip);
        // Asserting here for each row also covers the later lookups of these clips, which use the
        // result without a null check.
        ASSERT_NE(record, nullptr) << game::ClipStateName(e.clip);
        EXPECT_EQ(record->TaskType, e.type) << game::ClipStateName(e.clip);
        EXPECT_EQ(record->loop, e.loop) << game::ClipStateName(e.clip);
        EXPECT_EQ(record->speed, e.speed) << game::ClipStateName(e.clip);
        EXPECT_EQ(record->canDetechOther, e.detects) << game::ClipStateName(e.clip);
    }
    const auto bark = dog.GetTask(A::Sua);
    const game::AnimationInfo* barkClip = dog.GetAnimationInfo(A::Sua);
    ASSERT_NE(barkClip, nullptr);
    EXPECT_TRUE(std::any_of(barkClip->audios.begin(), barkClip->audios.end(),
                            [](const auto& a) { return a.clip == "dog_bark"; }));
    // Times are checked with a tolerance, so they can be tuned a little: the bark may last 1.5 to
    // 2.5 s and cool down for 5 to 7 s.
    EXPECT_NEAR(bark->duration, 2.f, 0.5f);
    EXPECT_NEAR(bark->coolDown, 6.f, 1.f);
    EXPECT_NEAR(dog.GetTask(A::DogCanPlayer)->duration, 2.f, 0.5f);
    EXPECT_NEAR(dog.GetTask(A::DogCanPlayer)->coolDown, 10.f, 1.f);
    EXPECT_GT(dog.GetTask(A::DanhHoi)->duration, 0.f);
    EXPECT_LE(dog.GetTask(A::DanhHoi)->duration, 3.f);
    EXPECT_NEAR(dog.GetTask(A::Sleep)->duration, 6.f, 1.f);
    EXPECT_NEAR(dog.GetTask(A::Idle)->duration, 3.f, 1.f);
    // The bark must pre-empt whatever round the dog is on.
    for (AnimationClipName round : {A::Walk, A::Run, A::Sleep, A::Idle, A::DanhHoi})
        EXPECT_GT(static_cast<int>(bark->priority), static_cast<int>(dog.GetTask(round)->priority))
            << game::ClipStateName(round);
    // The dog hands its walk and run paths to every record of those speeds: only its rounds may move.
    for (const auto& record : dog.tasks) {
        // Compares two yes-or-no answers, so it fails both ways: a sniff record given Walk speed
        // would take a path it should not have, and a Walk record with speed None would get no
        // path. FastRun does not count as taking a path.
        const bool takesAPath = record->speed == Speed::Walk || record->speed == Speed::Run;
        EXPECT_EQ(takesAPath, record->animationName == A::Walk || record->animationName == A::Run)
            << game::ClipStateName(record->animationName);
    }
}

TEST_F(PetSkinModelsTest, CameraHasOneRecordPerBodyAndAHeadNoClipTurns) {
    game::PetSkinPrefab* loaded = Load("EnemyCamera");
    ASSERT_NE(loaded, nullptr);
    const game::PetSkinPrefab& camera = *loaded;
    struct Expected {
        PetTaskType type;
        float duration;
        bool detects;
    };
    const Expected expected[] = {{PetTaskType::EnemyCameraRotate, 6.f, true},
                                 {PetTaskType::EnemyCameraIdle, 2.f, true},
                                 {PetTaskType::EnemyCameraDisable, 4.f, false}};
    // Gathers the clip of each record found; a size of 3 at the end proves that no two of them
    // share a clip.
    std::set<AnimationClipName> clips;
    for (const Expected& e : expected) {
        // Keeps the first record of the type, because the `!found` test blocks later ones.
        std::shared_ptr<game::PetTask> found;
        for (const auto& record : camera.tasks)
            if (record->TaskType == e.type && !found) found = record;
        ASSERT_NE(found, nullptr) << static_cast<int>(e.type);
        EXPECT_NEAR(found->duration, e.duration, 1.f);
        EXPECT_EQ(found->canDetechOther, e.detects);
        EXPECT_EQ(found->loop, Task::TaskLoop::Loop);
        // A lookup by clip must land on the same record as the lookup by type.
        EXPECT_EQ(camera.GetTask(found->animationName), found);
        clips.insert(found->animationName);
    }
    EXPECT_EQ(clips.size(), 3u);
    // The sweep plays under the Idle clip, so looking up Idle must give the rotating record and
    // not the one whose type is named idle.
    EXPECT_EQ(camera.GetTask(A::Idle)->TaskType, PetTaskType::EnemyCameraRotate);

    eng::Transform* head = camera.transform().Find("Head");
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(camera.Eyes);
    EXPECT_TRUE(camera.Eyes->IsChildOf(*head)) << "the sight turns with the head";
    // The rotate task sets the head's rotation every frame; a clip driving it would fight the sweep.
    for (const game::AnimationInfo& info : camera.animationInfos)
        for (const eng::AnimationTrack& track : info.clip->tracks)
            EXPECT_NE(camera.transform().Find(track.path), head) << game::ClipStateName(info.clipName);
}

}  // namespace
