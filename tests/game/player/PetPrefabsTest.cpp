/*
 * Checks the authored pet prefabs, first as loaded assets and then as a living pet. The first test
 * walks a table of prefabs and compares the controller, the skin and the wiring between components
 * with what is expected. The second spawns the pig, starts a level with it and lets it follow the
 * player, which shows that the authored values also work together at run time.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/AIConeDetection.h"
#include "game/player/CatController.h"
#include "game/player/FollowPlayerPetController.h"
#include "game/player/MonkeyControler.h"
#include "game/player/ParrotController.h"
#include "game/player/PetFollowOtherTask.h"
#include "tests/game/player/PetFixture.h"

namespace {

using game::ItemID;

class PetPrefabsTest : public PetFixture {};

struct PrefabCase {
    const char* path;
    ItemID skin;
    // A reference, because std::type_info cannot be copied; the objects that typeid yields last
    // until the program ends, so it cannot dangle.
    const std::type_info& controller;
};

// PetDefault has no skin of its own and carries ItemID::None. It shares the plain follow
// controller with the five pets from pig to rabbit.
const PrefabCase kPrefabs[] = {
    {"Pets/Skin_Player_Cat", ItemID::Skin_Player_Cat, typeid(game::CatController)},
    {"Pets/Skin_Player_Parrot", ItemID::Skin_Player_Parrot, typeid(game::ParrotController)},
    {"Pets/Skin_Player_Monkey", ItemID::Skin_Player_Monkey, typeid(game::MonkeyControler)},
    {"Pets/Skin_Player_Pig", ItemID::Skin_Player_Pig, typeid(game::FollowPlayerPetController)},
    {"Pets/Skin_Player_Chicken", ItemID::Skin_Player_Chicken, typeid(game::FollowPlayerPetController)},
    {"Pets/Skin_Player_Chick", ItemID::Skin_Player_Chick, typeid(game::FollowPlayerPetController)},
    {"Pets/Skin_Player_Duck", ItemID::Skin_Player_Duck, typeid(game::FollowPlayerPetController)},
    {"Pets/Skin_Player_Rabbit", ItemID::Skin_Player_Rabbit, typeid(game::FollowPlayerPetController)},
    {"Pets/PetDefault", ItemID::None, typeid(game::FollowPlayerPetController)},
};

TEST_F(PetPrefabsTest, EachPetPrefabCarriesItsControllerSkinAndWhatTheControllerUses) {
    for (const PrefabCase& c : kPrefabs) {
        SCOPED_TRACE(c.path);
        // Clearing the log per prefab ties the counts below to this load alone.
        log.Clear();
        eng::GameObject* prefab = eng::Resources::Load(c.path);
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0) << "the prefab loads cleanly";
        const auto* pet = prefab->GetComponent<game::PlayerPetController>();
        ASSERT_NE(pet, nullptr);
        // typeid of the dereferenced pointer gives the exact class, so a derived controller would
        // fail here although a dynamic_cast would accept it.
        EXPECT_EQ(typeid(*pet), c.controller);
        EXPECT_EQ(pet->skinID, c.skin);
        EXPECT_EQ(eng::Resources::Load<game::BaseBotAnimation>(c.path), pet) << "what the pet catalogue resolves";
        ASSERT_NE(pet->Agent.Get(), nullptr);
        // The reference must lead back to the prefab's own object, not to an agent elsewhere.
        EXPECT_EQ(&pet->Agent->gameObject(), prefab);
        ASSERT_NE(pet->stateMachine.Get(), nullptr);
        EXPECT_EQ(&pet->stateMachine->gameObject(), prefab);
        ASSERT_NE(pet->tr_Eye.Get(), nullptr);
        ASSERT_NE(pet->coneVisual.Get(), nullptr);
        // With the eye as its parent, the cone moves and turns with the pet's sight.
        EXPECT_EQ(pet->coneVisual->transform().parent(), pet->tr_Eye.Get());
        ASSERT_NE(pet->col.Get(), nullptr);
        EXPECT_TRUE(pet->col->isTrigger);
        EXPECT_EQ(&pet->col->gameObject(), prefab);
        const auto* body = prefab->GetComponent<eng::Rigidbody>();
        ASSERT_NE(body, nullptr) << "a trigger volume needs a body to meet the player";
        EXPECT_TRUE(body->isKinematic);
    }
}

TEST_F(PetPrefabsTest, ASpawnedPetPrefabSetsItselfUpAndFollows) {
    items->SetItem(ItemID::Skin_Player_Pig, 1);
    eng::GameObject* prefab = eng::Resources::Load("Pets/Skin_Player_Pig");
    ASSERT_NE(prefab, nullptr);
    // glm::quat takes w first, so this is the identity: no rotation.
    eng::GameObject& copy = eng::Instantiate(*prefab, glm::vec3(0.f, 0.f, -3.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    auto* pet = copy.GetComponent<game::PlayerPetController>();
    ASSERT_NE(pet, nullptr);
    StartLevel(pet);
    EXPECT_EQ(copy.layer(), game::PlayerPetController::kPetLayer);
    // The cone holds half of the full angle: a view of 90 degrees gives 45. Halving a float is
    // exact here, so plain equality will do.
    EXPECT_EQ(pet->coneVisual->m_fAngleOfView, pet->angleOfView * 0.5f);
    EXPECT_NE(dynamic_cast<game::PetFollowOtherTask*>(pet->stateMachine->curTask.get()), nullptr);
    player->transform().SetPosition(glm::vec3(4.f, 0.f, 3.f));
    Seconds(5.f);
    // The player stands about 7.2 m from where the pet spawned, so it has to cover at least 5.7 m
    // in these 5 s.
    EXPECT_LT(Flat(pet->GetPos(), player->GetPos()), 1.5f);
}

}  // namespace
