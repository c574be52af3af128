/*
 * Checks how a skin's task records travel from JSON to a living copy. A small model is built from
 * text, instantiated, and its records are looked up by clip. The test covers number-to-enum
 * conversion, duplicate clips, a clip without a record, and copies having records of their own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/PrefabLoader.h"
#include "engine/core/Instantiate.h"
#include "game/player/PetSkinPrefab.h"
#include "tests/support/TestWorld.h"

using game::AnimationClipName;
using game::PetTaskType;

namespace {

// A dog model with its bark, a second bark record and a sniff record (clip numbers: Sua 22, DanhHoi 23).
const char* kDog = R"({"root": {"name": "Dog", "components": [{"type": "PetSkinPrefab", "fields": {"tasks": [
    {"TaskType": 3, "animationName": 22, "loop": 1, "priority": 100, "speed": 1, "duration": 2.5},
    {"TaskType": 3, "animationName": 22, "duration": 9},
    {"TaskType": 0, "animationName": 23, "paths": [[1, 0, 2], [3, 0, 4]]}]}}]}})";

class PetSkinPrefabTest : public testing_support::TestWorld {};

TEST_F(PetSkinPrefabTest, AuthoredRecordsAreFoundByTheirClipFirstOneWins) {
    // Parsing from text keeps the test independent of the asset files; "dog.json" is just the name
    // passed along.
    eng::GameObject* prefab = eng::PrefabLoader::BuildTemplate(nlohmann::json::parse(kDog), "dog.json");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    auto& dog = eng::Instantiate(*prefab->GetComponent<game::PetSkinPrefab>());
    ASSERT_EQ(dog.tasks.size(), 3u);
    const auto bark = dog.GetTask(AnimationClipName::Sua);
    ASSERT_NE(bark, nullptr);
    // Two records share clip 22. The lookup must return index 0, with duration 2.5, and not the
    // later one with 9.
    EXPECT_EQ(bark, dog.tasks[0]);
    EXPECT_EQ(bark->TaskType, PetTaskType::DogSua);
    EXPECT_EQ(bark->loop, game::Task::TaskLoop::Once);
    EXPECT_EQ(bark->priority, game::Task::TaskPriority::ForceDoneOther);
    EXPECT_EQ(bark->speed, game::Speed::Run);
    EXPECT_FLOAT_EQ(bark->duration, 2.5f);
    const auto sniff = dog.GetTask(AnimationClipName::DanhHoi);
    ASSERT_NE(sniff, nullptr);
    ASSERT_EQ(sniff->paths.size(), 2u);
    // Each inner array of three numbers becomes one vector, in the authored order.
    EXPECT_EQ(sniff->paths[1], glm::vec3(3, 0, 4));
    // No record uses this clip, and the lookup answers with null, so callers have to check.
    EXPECT_EQ(dog.GetTask(AnimationClipName::DogCanPlayer), nullptr);
    // A copy owns its own records: running one dog's task must not touch another's.
    EXPECT_NE(bark, prefab->GetComponent<game::PetSkinPrefab>()->tasks[0]);
}

}  // namespace
