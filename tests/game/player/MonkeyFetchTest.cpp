// The monkey's fetch on a small level: it runs for the tool bundle farthest from the player, takes
// it out of the house and hands its tools to the player; a bundle the player takes first is left.

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "game/level/PrankToolBundle.h"
#include "game/player/MonkeyControler.h"
#include "game/player/PetPickToolTask.h"
#include "game/player/PetPickToolTaskCoroutine.h"
#include "game/player/PlayerInventoryBehaviour.h"
#include "game/ui/SplashScene.h"
#include "tests/game/player/PetFixture.h"

namespace {

using game::ItemID;

class MonkeyFetchTest : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        wasPickTool = game::SplashScene::isPickTool;
        game::SplashScene::isPickTool = true;
        inventory = &player->gameObject().AddComponent<game::PlayerInventoryBehaviour>();
        player->playerInventoryBehaviour = eng::Ref<game::PlayerInventoryBehaviour>(inventory);
    }
    void TearDown() override {
        game::SplashScene::isPickTool = wasPickTool;
        PetFixture::TearDown();
    }
    game::PrankToolBundle& Bundle(const glm::vec3& at) {
        const eng::GameObject* original = eng::Resources::Load("Level/Bundles/Bundle_TuSach");
        EXPECT_NE(original, nullptr);
        return *eng::Instantiate(*original, at, glm::quat(1.f, 0.f, 0.f, 0.f)).GetComponent<game::PrankToolBundle>();
    }
    game::PetPickToolTaskCoroutine* FetchBody(game::MonkeyControler& monkey) {
        for (const auto& t : monkey.stateMachine->taskQueue)
            if (dynamic_cast<game::PetPickToolTask*>(t.get()))
                return dynamic_cast<game::PetPickToolTaskCoroutine*>(&static_cast<game::PetTask&>(*t).Body());
        return nullptr;
    }
    // Runs until the fetch has chosen its bundle, at most `seconds`.
    bool UntilFetching(game::PetPickToolTaskCoroutine& body, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !body.TargetOk(); ++i) Frames(1);
        return body.TargetOk();
    }

    game::PlayerInventoryBehaviour* inventory = nullptr;
    bool wasPickTool = true;
};

TEST_F(MonkeyFetchTest, TheMonkeyTakesTheFarthestBundleAndThePlayerThenHoldsItsTools) {
    game::PrankToolBundle& near = Bundle({-2.f, 0.f, 2.f});
    game::PrankToolBundle& far = Bundle({6.f, 0.f, 6.f});
    auto& monkey = Pet<game::MonkeyControler>(ItemID::Skin_Player_Monkey, glm::vec3(0.f, 0.f, -3.f), true);
    StartLevel(&monkey);
    game::PetPickToolTaskCoroutine* body = FetchBody(monkey);
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(UntilFetching(*body, 6.f)) << "the fetch starts after the first 5 s of following";
    EXPECT_EQ(body->TargetBundle(), &far);

    // Taken out of the house on arrival, handed over back at the player.
    bool sawTaken = false;
    for (int i = 0; i < static_cast<int>(30.f / kFrame) && inventory->Count(ItemID(1001)) == 0; ++i) {
        Frames(1);
        if (!sawTaken && far.isPicked() && inventory->Count(ItemID(1001)) == 0) {
            sawTaken = true;
            EXPECT_FALSE(far.model->activeSelf()) << "its tools leave the house";
            EXPECT_LT(Flat(monkey.GetPos(), far.GetPos()), 1.5f);
        }
    }
    EXPECT_TRUE(sawTaken);
    EXPECT_EQ(inventory->Count(ItemID(1001)), 3) << "the player holds the bundle's tools";
    EXPECT_LT(Flat(monkey.GetPos(), player->GetPos()), 1.5f);
    EXPECT_FALSE(near.isPicked());

    // The fetch is done for the level: only the unpicked bundle is still a candidate.
    const auto left = game::PetPickToolTaskCoroutine::UnpickedLevelBundles();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().Get(), &near);
}

TEST_F(MonkeyFetchTest, ABundleThePlayerTakesFirstEndsTheFetch) {
    game::PrankToolBundle& far = Bundle({7.f, 0.f, 7.f});
    auto& monkey = Pet<game::MonkeyControler>(ItemID::Skin_Player_Monkey, glm::vec3(0.f, 0.f, -3.f), true);
    StartLevel(&monkey);
    game::PetPickToolTaskCoroutine* body = FetchBody(monkey);
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(UntilFetching(*body, 6.f));
    Frames(4);
    player->PickBundle(&far);
    Seconds(10.f);
    EXPECT_EQ(inventory->Count(ItemID(1001)), 3) << "once, from the player's own pick";
    EXPECT_GT(Flat(monkey.GetPos(), far.GetPos()), 1.5f) << "the monkey turned back before reaching it";
}

}  // namespace
