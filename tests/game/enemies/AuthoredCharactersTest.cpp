// Sight is a ray meeting the looked-at character's own collider: an authored character that a
// watcher looks at (the enemy at the player, the pets at the enemy) must name that collider, or the
// watcher is blind to it for good.

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/characters/BaseAnimation.h"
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

}  // namespace
