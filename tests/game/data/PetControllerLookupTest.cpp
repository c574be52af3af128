/*
 * Checks two lookups of the assets manager: the pet controller for a skin and the colour for a
 * rarity. The first test fills a manager of its own with controllers made from templates; the
 * second uses the shared instance, which the test world must already provide.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/data/GameAssetsManager.h"
#include "tests/support/TestWorld.h"

namespace {

class PetControllerLookupTest : public testing_support::TestWorld {
protected:
    eng::Ref<game::BaseBotAnimation> Controller(const char* name, game::ItemID skin) {
        auto& go = world().CreateTemplate(name);
        auto& c = go.AddComponent<game::BaseBotAnimation>();
        c.skinID = skin;
        return eng::Ref<game::BaseBotAnimation>(c);
    }
};

TEST_F(PetControllerLookupTest, OwnControllerElseTheDefaultElseNone) {
    auto& go = world().CreateGameObject("Assets");
    auto& assets = go.AddComponent<game::GameAssetsManager>();
    // With an empty list there is no default either, so the result is null.
    EXPECT_EQ(assets.GetPetController(game::ItemID::Skin_Player_Cat), nullptr);
    auto cat = Controller("Cat", game::ItemID::Skin_Player_Cat);
    auto fallback = Controller("Default", game::ItemID::None);
    auto parrot = Controller("Parrot", game::ItemID::Skin_Player_Parrot);
    // The default stands in the middle, so the search for the parrot must pass over it rather than
    // settle for the first usable entry.
    assets.PetControllers = {cat, fallback, parrot};
    EXPECT_EQ(assets.GetPetController(game::ItemID::Skin_Player_Cat), &cat->gameObject());
    EXPECT_EQ(assets.GetPetController(game::ItemID::Skin_Player_Parrot), &parrot->gameObject());
    EXPECT_EQ(assets.GetPetController(game::ItemID::Skin_Player_Monkey), &fallback->gameObject());
}

TEST_F(PetControllerLookupTest, RarityColoursComeFromTheCatalogue) {
    game::GameAssetsManager* assets = game::GameAssetsManager::Instance();
    ASSERT_NE(assets, nullptr);
    EXPECT_NE(assets->GetColorRarity(game::Rarity::Epic), assets->GetColorRarity(game::Rarity::Common));
    EXPECT_EQ(assets->GetColorRarity(game::Rarity::Epic).a, 1.f);
    assets->ColorByRarity.clear();
    // A rarity without an entry gives zero in all four channels, alpha included.
    EXPECT_EQ(assets->GetColorRarity(game::Rarity::Epic), glm::vec4(0.f));
}

}  // namespace
