/*
 * Checks that level pieces written as JSON become working components. The document is built into a
 * template, instantiated, and the copy's components are compared with the authored numbers.
 * Integers that point at ids, such as pInput and Tf, must come back as references inside the copy,
 * while plain fields must keep their values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/PrefabLoader.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "game/level/PrankObjective.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerInput.h"
#include "tests/game/play/HubFixture.h"

class AuthoredDataTest : public HubFixture {};

TEST_F(AuthoredDataTest, LevelPlayPiecesLoadFromAuthoredDataAndCopyWithTheirFields) {
    const auto doc = nlohmann::json::parse(R"({
      "root": {"id": 1, "name": "GameScene", "children": [
        {"id": 2, "name": "Input", "components": [{"type": "PlayerInput"}]},
        {"id": 3, "name": "Manager", "components": [
          {"type": "GameManager", "fields": {"pInput": 2, "cacheTimeScale": 1.5, "playerLayer": 256,
                                             "enemyLayer": 512, "layerEnemyLoSPlayer": 768}}]},
        {"id": 4, "name": "Chair", "components": [
          {"type": "PrankObjective", "fields": {"itemID": 2001, "Tf": 4, "PrankPoint": 35,
            "toolsRequired": [{"itemID": 1002, "count": 2}, {"itemID": 1030, "count": 1}]}}]}
      ]}})");
    eng::GameObject* prefab = eng::PrefabLoader::BuildTemplate(doc, "test");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);

    eng::GameObject& copy = eng::Instantiate(*prefab);
    auto* gm = copy.GetComponentInChildren<game::GameManager>();
    auto* input = copy.GetComponentInChildren<game::PlayerInput>();
    auto* chair = copy.GetComponentInChildren<game::PrankObjective>();
    // Stops here if a component is absent, since the checks below dereference all three pointers.
    ASSERT_TRUE(gm && input && chair);
    EXPECT_EQ(gm->pInput.Get(), input);  // remapped to the copy
    EXPECT_FLOAT_EQ(gm->cacheTimeScale, 1.5f);
    EXPECT_EQ(gm->playerLayer, 256);
    EXPECT_EQ(gm->enemyLayer, 512);
    EXPECT_EQ(gm->layerEnemyLoSPlayer, 768);
    EXPECT_EQ(chair->itemID, game::ItemID::GheTua);
    EXPECT_EQ(chair->PrankPoint, 35);
    // Tf was authored as 4, the id of the chair's own object, so the copy must point at its own
    // transform and not the template's.
    EXPECT_EQ(chair->Tf.Get(), &chair->transform());
    ASSERT_EQ(chair->toolsRequired.size(), 2u);
    EXPECT_EQ(chair->toolsRequired[0].itemID, game::ItemID::KeoDinh);
    EXPECT_EQ(chair->toolsRequired[0].count, 2);
    // This follows from the tool list, as no field in the JSON states it.
    EXPECT_TRUE(chair->IsCurrencyTrap());
}
