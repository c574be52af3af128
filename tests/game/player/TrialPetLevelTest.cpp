// Which pet a real level brings, played from the menu: a record whose first level is 3 more than a
// multiple of 5 lends a pet the player does not own, which waits until he walks into it and then
// follows him; other levels bring the pet he has in use.
#include <gtest/gtest.h>

#include "engine/core/LayerNames.h"
#include "game/characters/BaseStateMachine.h"
#include "game/data/GameAssetsManager.h"
#include "game/data/ItemData.h"
#include "game/data/ItemManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPetController.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

class TrialPetLevelTest : public ScreensFixture {
protected:
    // The player's pets before the level: the first `owned` pet skins of the catalogue (-1 for
    // all) are his, the first of them in use when `use` is set.
    void Play(int level, int owned, bool use) {
        ColdStartToMenu();
        ItemManager& items = *UserData::Instance()->itemManager;
        std::vector<SkinData> pets;  // the shop's list less its "no pet" entry
        for (const SkinData& skin : GameAssetsManager::Instance()->ActiveSkinPlayerPet)
            if (skin.SkinId != ItemID::None) pets.push_back(skin);
        ASSERT_GE(pets.size(), 2u);
        const size_t count = owned < 0 ? pets.size() : static_cast<size_t>(owned);
        for (size_t i = 0; i < count; ++i) items.SetItem(pets[i].SkinId, 1);
        firstPet = pets.front().SkinId;
        items.itemData->usingPlayerPet = use ? firstPet : ItemID::None;
        LevelDataManager& levels = *UserData::Instance()->levelDataManager;
        levels.UnlockThrough(level - 1);
        levels.SetPlayingLevel(level - 1);
        Tap("btnPlay");
        ASSERT_TRUE(StepUntilScene("GameScene"));
        Step(30);
        ASSERT_NE(GameManager::Instance(), nullptr);
    }
    // Steps until the warm-up is over and the level plays.
    void UntilPlaying() {
        for (int i = 0; i < 60 * 30 && GameManager::Instance()->state() != GameManager::GameState::Playing; ++i) Step();
        ASSERT_EQ(GameManager::Instance()->state(), GameManager::GameState::Playing);
    }
    [[nodiscard]] static PlayerPetController* Pet() { return GameManager::Instance()->playerPetController.Get(); }
    [[nodiscard]] static bool Runs(const PlayerPetController& pet) {
        return pet.stateMachine && pet.stateMachine->curState() != BaseStateMachine::State::None;
    }
    [[nodiscard]] static float Flat(const glm::vec3& a, const glm::vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    ItemID firstPet = ItemID::None;
};

TEST_F(TrialPetLevelTest, ALentPetWaitsOnTheToolLayerUntilThePlayerWalksIntoItThenFollowsHim) {
    Play(3, 0, false);
    ASSERT_FALSE(HasFatalFailure());
    PlayerPetController* pet = Pet();
    ASSERT_NE(pet, nullptr) << "level 3 lends a pet";
    EXPECT_FALSE(pet->IsOwned());
    UntilPlaying();
    ASSERT_FALSE(HasFatalFailure());
    const glm::vec3 waits = pet->GetPos();
    StepSeconds(2.f);
    EXPECT_FALSE(Runs(*pet)) << "a lent pet does not start with the level";
    EXPECT_LT(Flat(pet->GetPos(), waits), 0.05f);
    EXPECT_EQ(pet->gameObject().layer(), eng::LayerNames::NameToLayer("Tool"));

    PlayerController& player = *GameManager::Instance()->pController;
    const glm::vec3 start = player.transform().position();
    player.transform().SetPosition(waits);
    Step(5);
    EXPECT_TRUE(pet->IsUnlocked()) << "walking into it makes it join";
    EXPECT_TRUE(Runs(*pet));
    EXPECT_EQ(pet->gameObject().layer(), eng::LayerNames::NameToLayer("PlayerPet"));

    player.transform().SetPosition(start);
    Step(2);
    const float apart = Flat(pet->GetPos(), player.GetPos());
    StepSeconds(3.f);
    EXPECT_LT(Flat(pet->GetPos(), player.GetPos()), std::max(1.5f, apart * 0.5f)) << "it follows him";
}

TEST_F(TrialPetLevelTest, WhichPetALevelBringsByItsRecordAndThePlayersPets) {
    struct Case {
        const char* name;
        int level;
        int owned;  // -1: every pet
        bool use;
        bool pet;      // a pet comes with the level
        bool lent;     // it is one he does not own
    };
    for (const Case c : {Case{"lending level, every pet owned, one in use", 3, -1, true, true, false},
                         Case{"lending level, every pet owned, none in use", 3, -1, false, false, false},
                         Case{"other level, his pet in use", 2, 1, true, true, false},
                         Case{"other level, no pet in use", 2, 1, false, false, false}}) {
        SCOPED_TRACE(c.name);
        Play(c.level, c.owned, c.use);
        if (HasFatalFailure()) return;
        const PlayerPetController* pet = Pet();
        ASSERT_EQ(pet != nullptr, c.pet);
        if (!pet) continue;
        EXPECT_EQ(!pet->IsOwned(), c.lent);
        if (c.use && !c.lent) {
            EXPECT_EQ(pet->skinID, firstPet) << "his own pet in use";
        }
    }
}

}  // namespace
}  // namespace game::test
