// Sight is a ray meeting the looked-at character's own collider: an authored character that a
// watcher looks at (the enemy at the player, the pets at the enemy and the dog) must name that
// collider, or the watcher is blind to it for good.

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/characters/BaseAnimation.h"
#include "game/enemies/EnemyPetController.h"
#include "tests/game/level/LevelFixture.h"

namespace {

class AuthoredCharactersTest : public LevelFixture {};

TEST_F(AuthoredCharactersTest, EveryCharacterAWatcherLooksAtNamesItsOwnCollider) {
    for (const char* prefab : {"Characters/Player", "Characters/Enemy"}) {
        SCOPED_TRACE(prefab);
        eng::GameObject& go = Place(prefab);
        const auto* character = go.GetComponent<game::BaseAnimation>();
        ASSERT_NE(character, nullptr);
        ASSERT_NE(character->col.Get(), nullptr);
        EXPECT_EQ(&character->col->gameObject(), &go) << "its own body, not a piece of furniture";
    }
}

// The guard dog comes with its house; the cat's look at it meets its body.
TEST_F(AuthoredCharactersTest, TheGardensGuardDogNamesItsOwnCollider) {
    eng::GameObject& house = Place("Levels/House_Garden");
    const auto* dog = house.GetComponentInChildren<game::EnemyPetController>(true);
    ASSERT_NE(dog, nullptr);
    ASSERT_NE(dog->col.Get(), nullptr);
    EXPECT_EQ(&dog->col->gameObject(), &dog->gameObject());
    EXPECT_TRUE(dog->col->isTrigger) << "the body is for looks only: it stops nobody";
}

}  // namespace
