/*
 * Follows a pet through a level: when its machine may start, on which layer it waits, what lets a
 * trial pet join, what stops it and what it sees. The tests build a pet with a skin, a place and
 * an owned flag, hand it to the manager through Setup or StartLevel, step frames and read its
 * layer, machine state and position. An owned pet waits for the end of the warm-up, a trial pet
 * also for the player. Tables that end a game replace the pet and the manager after each row,
 * because both carry state over.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerNames.h"
#include "game/core/GameLayers.h"
#include "game/play/GameEventsSystem.h"
#include "game/player/FollowPlayerPetController.h"
#include "tests/game/player/PetFixture.h"

namespace {

using game::BaseStateMachine;
using game::ItemID;

class PetControllerTest : public PetFixture {};

TEST_F(PetControllerTest, AnOwnedPetIsOnThePetLayerAndRunsFromTheEndOfTheWarmup) {
    auto& pet = Pet<game::FollowPlayerPetController>(ItemID::Skin_Player_Duck, glm::vec3(0.f, 0.f, -4.f), true);
    // Setup is called directly, so the test can look at the pet between setup and the end of the
    // warm-up: already initialised, unlocked and on its layer, but not yet running.
    gm->Setup({}, enemy, player, dog, &pet, {});
    EXPECT_TRUE(pet.IsInit());
    EXPECT_TRUE(pet.IsUnlocked());
    EXPECT_EQ(pet.gameObject().layer(), game::PlayerPetController::kPetLayer);
    Frames(4);
    EXPECT_EQ(pet.stateMachine->curState(), BaseStateMachine::State::None) << "no run before the warm-up ends";
    gm->OnSkipAnim();
    EXPECT_NE(pet.stateMachine->curState(), BaseStateMachine::State::None);
}

// The pet finds its layers by name: renumbering the named layers moves it with them.
TEST_F(PetControllerTest, ThePetAndToolLayersAreTheLayersOfThoseNames) {
    EXPECT_EQ(eng::LayerNames::NameToLayer("PlayerPet"), game::PlayerPetController::kPetLayer);
    EXPECT_EQ(eng::LayerNames::NameToLayer("Tool"), game::PlayerPetController::kToolLayer);
    // The old numbers lose their names before 21 and 22 receive them, so each name belongs to one
    // layer when it is looked up.
    eng::LayerNames::Set(game::GameLayers::PlayerPet, "");
    eng::LayerNames::Set(game::GameLayers::Tool, "");
    eng::LayerNames::Set(21, "PlayerPet");
    eng::LayerNames::Set(22, "Tool");
    auto& owned = Pet<game::FollowPlayerPetController>(ItemID::Skin_Player_Duck, glm::vec3(0.f, 0.f, -4.f), true);
    auto& trial = Pet<game::FollowPlayerPetController>(ItemID::Skin_Player_Rabbit, glm::vec3(4.f, 0.f, 4.f), false);
    // Both pets are created and initialised after the renumbering, and Init is enough to put them
    // on their layers; no manager is involved.
    owned.Init();
    trial.Init();
    // The name table is shared by the whole program, so the results are copied and the names put
    // back before the checks, leaving the usual numbers for later tests.
    const int ownedLayer = owned.gameObject().layer(), trialLayer = trial.gameObject().layer();
    eng::LayerNames::Set(21, "");
    eng::LayerNames::Set(22, "");
    eng::LayerNames::Set(game::GameLayers::PlayerPet, "PlayerPet");
    eng::LayerNames::Set(game::GameLayers::Tool, "Tool");
    EXPECT_EQ(ownedLayer, 21);
    EXPECT_EQ(trialLayer, 22);
}

TEST_F(PetControllerTest, ATrialPetWaitsOnTheToolLayerUntilThePlayerWalksIntoIt) {
    const glm::vec3 petPos(4.f, 0.f, 4.f);
    auto& pet = Pet<game::FollowPlayerPetController>(ItemID::Skin_Player_Rabbit, petPos, false);
    player->transform().SetPosition(glm::vec3(-4.f, 0.f, -4.f));
    StartLevel(&pet);
    EXPECT_FALSE(pet.IsUnlocked());
    EXPECT_EQ(pet.gameObject().layer(), game::PlayerPetController::kToolLayer);

    // What walks into the volume: only the player, on the player layer, lets the pet join.
    struct Entrant {
        const char* name;
        eng::GameObject* object;
        int layer;
    };
    // Has the player's layer and a collider but no player component, to show that the layer alone
    // is not enough.
    auto& stranger = world().CreateGameObject("Stranger");
    stranger.SetLayer(kPlayerLayer);
    auto& capsule = stranger.AddComponent<eng::CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    // The rows cover a wrong object on a wrong layer, the right layer without the player, and the
    // player on a wrong layer. Both conditions have to hold together.
    for (const Entrant& e : {Entrant{"the enemy", &enemy->gameObject(), kEnemyLayer},
                             Entrant{"a collider without a player", &stranger, kPlayerLayer},
                             Entrant{"the player off his layer", &player->gameObject(), kEnemyLayer}}) {
        // Position and layer are restored at the end of the row, so that no entrant is still
        // standing in the volume when the next one is tested.
        const glm::vec3 home = e.object->transform().position();
        const int homeLayer = e.object->layer();
        e.object->SetLayer(e.layer);
        e.object->transform().SetPosition(petPos + glm::vec3(0.3f, 0.f, 0.f));
        // A full second inside the volume, so that a late reaction would be noticed as well.
        Seconds(1.f);
        EXPECT_FALSE(pet.IsUnlocked()) << e.name;
        EXPECT_EQ(pet.stateMachine->curState(), BaseStateMachine::State::None) << e.name;
        EXPECT_LT(Flat(pet.GetPos(), petPos), 0.01f) << e.name;
        e.object->transform().SetPosition(home);
        e.object->SetLayer(homeLayer);
        Frames(2);
    }

    // The same player who was ignored in the last row now has his own layer back, and that makes
    // the difference.
    player->transform().SetPosition(petPos + glm::vec3(0.5f, 0.f, 0.f));
    Frames(2);
    EXPECT_TRUE(pet.IsUnlocked());
    EXPECT_EQ(pet.gameObject().layer(), game::PlayerPetController::kPetLayer);
    EXPECT_NE(pet.stateMachine->curState(), BaseStateMachine::State::None);
    // From now on it behaves like an owned pet: it follows the player away.
    const glm::vec3 away(-5.f, 0.f, 4.f);
    // The player is now 9 away from where the pet waited. To end within 1.5 of him after 6
    // seconds, it has to cover at least 7.5, so standing still or drifting would fail.
    player->transform().SetPosition(away);
    Seconds(6.f);
    EXPECT_LT(Flat(pet.GetPos(), away), 1.5f);
}

TEST_F(PetControllerTest, CaptureAndGameOverStopThePet) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the rows can capture nothing and receive
        // what they need as arguments.
        void (*end)(PetFixture&, game::GameManager&, game::EnemyController*, game::PlayerController*);
    };
    const Case cases[] = {
        {"caught", [](PetFixture&, game::GameManager&, game::EnemyController* e,
                      game::PlayerController* p) { game::GameEventsSystem::OnPlayerHasBeenCaught.Invoke(e, p); }},
        {"game over", [](PetFixture&, game::GameManager& m, game::EnemyController*,
                         game::PlayerController*) { m.GameOver(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& pet = Pet<game::FollowPlayerPetController>(ItemID::Skin_Player_Chick, glm::vec3(0.f, 0.f, -4.f), true);
        player->transform().SetPosition(glm::vec3(0.f));
        StartLevel(&pet);
        Seconds(1.f);
        // Makes sure that the machine was running; otherwise None after the end would prove
        // nothing.
        ASSERT_NE(pet.stateMachine->curState(), BaseStateMachine::State::None);
        c.end(*this, *gm, enemy, player);
        // Checked without a frame in between: the stop must take effect within the call that ends
        // the game.
        EXPECT_EQ(pet.stateMachine->curState(), BaseStateMachine::State::None);
        EXPECT_FALSE(pet.Agent->enabled());
        const glm::vec3 stoppedAt = pet.GetPos();
        // Moves the player about 8.5 away, which a pet that was still following would react to.
        player->transform().SetPosition(glm::vec3(6.f, 0.f, 6.f));
        Seconds(2.f);
        EXPECT_LT(Flat(pet.GetPos(), stoppedAt), 0.01f) << "a stopped pet stays put";

        eng::Destroy(pet.gameObject());
        eng::Destroy(gm->gameObject());
        Frames(1);
        // The events are cleared after the old objects are gone and before the new manager is
        // made, so that listeners added by the new one are not lost.
        game::GameEventsSystem::RemoveAllListenersOfAllEvents();
        gm = &world().CreateGameObject("GameManager").AddComponent<game::GameManager>();
        // playerLayer is a bit mask, not a layer number: layer 3, for example, would be stored as
        // 8.
        gm->playerLayer = static_cast<int32_t>(1u << kPlayerLayer);
    }
}

// A pet that only records what its sight test reports.
class WatchingPet : public game::PlayerPetController {
public:
    // Both overrides replace the pet's reactions, so a sighting is noted and has no further
    // effect. The pointers are borrowed and may be read while the level's objects exist.
    void DetectedEnemy(game::BaseAnimation* t) override { enemies.push_back(t); }
    void DetectedEnemyPet(game::BaseAnimation* t) override { pets.push_back(t); }
    std::vector<game::BaseAnimation*> enemies;
    std::vector<game::BaseAnimation*> pets;
};

TEST_F(PetControllerTest, EachFrameThePetLooksForTheEnemyAndTheDog) {
    // The pet stands at the origin looking along positive z. Targets at (-1, 0, 3) and (1, 0, 3)
    // are about 3.2 away and in view, one at z = -3 is behind it and one at z = 8 is too far. The
    // flags choose what happens before the measured frame, and the last two fields say who must be
    // seen in it.
    struct Case {
        const char* name;
        glm::vec3 enemyPos, dogPos;
        bool warmUpOver;
        bool over;
        bool disable;
        bool enemySeen, dogSeen;
    };
    const Case cases[] = {
        {"both in front", {-1.f, 0.f, 3.f}, {1.f, 0.f, 3.f}, true, false, false, true, true},
        {"dog behind", {-1.f, 0.f, 3.f}, {0.f, 0.f, -3.f}, true, false, false, true, false},
        {"enemy out of range", {0.f, 0.f, 8.f}, {1.f, 0.f, 3.f}, true, false, false, false, true},
        {"game over", {-1.f, 0.f, 3.f}, {1.f, 0.f, 3.f}, true, true, false, false, false},
        {"pet disabled and enabled again", {-1.f, 0.f, 3.f}, {1.f, 0.f, 3.f}, true, false, true, false, false},
        // Its machine not running yet, the pet lets sightings pass instead of queueing reactions.
        {"still in the warm-up", {-1.f, 0.f, 3.f}, {1.f, 0.f, 3.f}, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& pet = Pet<WatchingPet>(ItemID::Skin_Player_Cat, glm::vec3(0.f), true);
        enemy->transform().SetPosition(c.enemyPos);
        dog->transform().SetPosition(c.dogPos);
        gm->Setup({}, enemy, player, dog, &pet, {});
        // The skip starts the machine; without it the pet stays in the warm-up and must report
        // nothing.
        if (c.warmUpOver) gm->OnSkipAnim();
        Frames(1);
        // Sightings from the first frame are dropped, so the checks see just what is reported
        // after the row's change has been made.
        pet.enemies.clear();
        pet.pets.clear();
        if (c.over) gm->GameOver(false);
        // Going inactive and active again within the same frame is enough to end the search; being
        // active again does not resume it.
        if (c.disable) {
            pet.gameObject().SetActive(false);
            pet.gameObject().SetActive(true);
        }
        Frames(1);
        // Asks whether a target was seen, not how often; the loops below then check that each
        // report names the right one.
        EXPECT_EQ(!pet.enemies.empty(), c.enemySeen);
        EXPECT_EQ(!pet.pets.empty(), c.dogSeen);
        for (auto* t : pet.enemies) EXPECT_EQ(t, enemy);
        for (auto* t : pet.pets) EXPECT_EQ(t, dog);

        eng::Destroy(pet.gameObject());
        eng::Destroy(gm->gameObject());
        Frames(1);
        game::GameEventsSystem::RemoveAllListenersOfAllEvents();
        gm = &world().CreateGameObject("GameManager").AddComponent<game::GameManager>();
        gm->playerLayer = static_cast<int32_t>(1u << kPlayerLayer);
        // The new manager needs its masks set again; this one combines the enemy's and the dog's
        // layer bits, so that one mask covers both.
        gm->layerPlayerLoSEnemy = static_cast<int32_t>((1u << kEnemyLayer) | (1u << kDogLayer));
    }
}

}  // namespace
