// The booster offers as the player meets them: the shop's cards paid in coins or videos, its 300
// coins for a video, and the in-level button; each grants one booster, however often it is tapped.

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/play/GameEventsSystem.h"
#include "game/ui/PopupMessage.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInventoryBehaviour.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/hud/ButtonToolCell.h"
#include "game/ui/hud/PopupBoosterIngame.h"
#include "tests/game/ui/EndPopupsFixture.h"

namespace game::test {
namespace {

// Each booster offer is opened in a running world, tapped or answered by the test, and judged by
// two outside facts: the ids that reach the OnPlayerActiveBooster event and the player's coins.
// SetUp subscribes to that event before any offer opens and moves the game from the base fixture's
// Over state to Playing. Offers are pressed twice in one frame, or a HeldVideo keeps the reward
// callback so the test can deliver it late. A second grant therefore shows up as an extra entry in
// the grants list.
class BoostersTest : public EndPopupsFixture {
protected:
    void SetUp() override {
        EndPopupsFixture::SetUp();
        // The lambda holds this fixture's pointer while the event is static, so the id is kept for
        // TearDown to remove the listener.
        granted = GameEventsSystem::OnPlayerActiveBooster.AddListener(
            [this](PlayerController*, ItemID id) { grants.push_back(id); });
        game->SetState(GameManager::GameState::Playing);
    }
    void TearDown() override {
        // Unsubscribing comes before the base teardown, so nothing raised while the world goes
        // down can write into this fixture.
        GameEventsSystem::OnPlayerActiveBooster.RemoveListener(granted);
        EndPopupsFixture::TearDown();
    }
    PopupBoosterIngame& Shop() { return Open<PopupBoosterIngame>(PopupID::PopupBoosterIngame, 0); }
    // A video card matches whatever its price, while a coin card must cost more than zero. With no
    // match the test is marked failed and the first card is returned, only to keep the reference
    // valid, so Cells must not be empty.
    BoosterCell& CardCosting(PopupBoosterIngame& shop, bool video) {
        for (const auto& cell : shop.Cells)
            if (cell->boosterInfo.isVideo == video && (video || cell->boosterInfo.Price > 0)) return *cell;
        ADD_FAILURE() << "no such card";
        return *shop.Cells[0];
    }
    BoosterButton& Button() {
        eng::GameObject& copy = eng::Instantiate(*eng::Resources::Load("HUD/BoosterButton"));
        Step();
        return *copy.GetComponent<BoosterButton>();
    }

    std::vector<ItemID> grants;
    OvoListenerId granted{};
};

TEST_F(BoostersTest, ACardBoughtWithCoinsGrantsOnceAndAShortPurseSaysWhatIsMissing) {
    PopupBoosterIngame& shop = Shop();
    BoosterCell& card = CardCosting(shop, false);
    const int price = card.boosterInfo.Price;
    struct Case {
        int owned;
        bool grants;
    };
    // The refusal has to come first, because the successful purchase closes the shop. The purses
    // are 180 coins short, which gives the number in the message, and 5 coins over, which must be
    // what is left after paying.
    for (const Case c : {Case{price - 180, false}, Case{price + 5, true}}) {
        SCOPED_TRACE(c.owned);
        grants.clear();
        Items().SetItem(ItemID::Coin, c.owned);
        card.OnPurchase();
        // The second tap falls in the same frame, before any closing animation could keep it away.
        card.OnPurchase();
        Step(20);
        EXPECT_EQ(grants.size(), c.grants ? 1u : 0u);
        EXPECT_EQ(Coins(), c.grants ? c.owned - price : c.owned) << "spent once at most";
        if (!c.grants) {
            auto* message = dynamic_cast<PopupMessage*>(popups->GetPopup(PopupID::PopupMessage));
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->txtMessage->text, "You need 180 more to purchase!");
            // The message is closed and given 60 frames to leave, so the next case taps the shop
            // with nothing over it.
            popups->OnClosePopup(PopupID::PopupMessage);
            Step(60);
        }
    }
    // The list was cleared at the start of the paid case, so it holds that case's grant alone.
    EXPECT_EQ(grants, std::vector<ItemID>{card.boosterInfo.itemId});
    EXPECT_TRUE(shop.isClosing()) << "a granted booster closes the shop";
}

TEST_F(BoostersTest, OneShowingGrantsOneBoosterEvenWithALateVideo) {
    HeldVideo& ads = world().CreateGameObject("Ads").AddComponent<HeldVideo>();
    Step();
    PopupBoosterIngame& shop = Shop();
    Items().SetItem(ItemID::Coin, 5000);
    // The video is requested first and left unanswered, then the coin purchase goes through. When
    // the reward arrives afterwards, the showing has already given its booster and the count must
    // stay at one.
    CardCosting(shop, true).OnVideo();
    CardCosting(shop, false).OnPurchase();
    ASSERT_EQ(ads.rewards.size(), 1u);
    ads.rewards[0]();
    EXPECT_EQ(grants.size(), 1u);
}

TEST_F(BoostersTest, TheShopsCoinVideoPaysThreeHundredOnce) {
    PopupBoosterIngame& shop = Shop();
    const int before = Coins();
    Tap("btn_rewardCoin");
    EXPECT_EQ(Coins(), before + PopupBoosterIngame::kRewardCoins);
    EXPECT_FALSE(shop.btn_rewardCoin->gameObject().activeSelf());
    // The button is already hidden, so its handler is invoked directly to show that the handler
    // itself refuses a second payment.
    shop.btn_rewardCoin->onClick.Invoke();
    EXPECT_EQ(Coins(), before + PopupBoosterIngame::kRewardCoins);
}

TEST_F(BoostersTest, AFreeOfferWaitsPausedUntilTakenAndGrantsOnce) {
    BoosterButton& offer = Button();
    const int used = Items().itemData->boosterUsedCount;
    // The arguments are the booster, the seconds the offer stays, and whether it is free. A free
    // offer stops the clock, so its 20 seconds do not run down while it waits.
    offer.Show(ItemID::InvisibleMan, 20.f, true);
    Step(10);
    EXPECT_EQ(game->state(), GameManager::GameState::Paused);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    offer.OnClick();
    offer.OnClick();
    EXPECT_EQ(game->state(), GameManager::GameState::Playing);
    EXPECT_EQ(grants, std::vector<ItemID>{ItemID::InvisibleMan});
    EXPECT_EQ(Items().itemData->boosterUsedCount, used + 1);
    EXPECT_FALSE(offer.btn->gameObject().activeSelf());
}

TEST_F(BoostersTest, APaidOfferAsksForOneVideoAndRunsOut) {
    HeldVideo& ads = world().CreateGameObject("Ads").AddComponent<HeldVideo>();
    Step();
    BoosterButton& offer = Button();
    offer.Show(ItemID::FastMove, 1.f, false);
    offer.OnClick();
    // The first video is still unanswered here, and the second tap must not ask for another.
    offer.OnClick();
    ASSERT_EQ(ads.rewards.size(), 1u);
    ads.rewards[0]();
    EXPECT_EQ(grants, std::vector<ItemID>{ItemID::FastMove});

    // The same button is shown again after its grant. Its one second is over after 1.2 seconds of
    // frames, which also shows that game time kept running.
    offer.Show(ItemID::FastHand, 1.f, false);
    StepSeconds(1.2f);
    EXPECT_FALSE(offer.btn->gameObject().activeSelf()) << "the ring ran out";
    EXPECT_EQ(game->state(), GameManager::GameState::Playing) << "a paid offer never pauses";
}

TEST_F(BoostersTest, TheVideoToolIsFreeOnTheFirstLevelsAndCostsAVideoLater) {
    HeldVideo& ads = world().CreateGameObject("Ads").AddComponent<HeldVideo>();
    eng::GameObject& body = world().CreateGameObject("Player");
    body.AddComponent<eng::Rigidbody>().isKinematic = true;
    auto& inventory = body.AddComponent<PlayerInventoryBehaviour>();
    inventory.SetupBehaviour(nullptr);
    auto& player = body.AddComponent<PlayerController>();
    // No level is loaded, so the player and its inventory are built by hand and linked to the game
    // manager.
    game->pController = eng::Ref<PlayerController>(&player);
    player.playerInventoryBehaviour = eng::Ref<PlayerInventoryBehaviour>(&inventory);
    eng::GameObject& copy = eng::Instantiate(*eng::Resources::Load("HUD/ButtonToolCell"));
    Step();
    game->SetState(GameManager::GameState::Playing);
    auto& button = *copy.GetComponent<ButtonToolCell>();
    button.SetInfoUse(nullptr, ToolInfo(ItemID::Tool_VideoReward, 1));
    struct Case {
        int level;
        size_t videos;
    };
    // On level 1 the tool arrives at once with no video asked. On level 2 one video is held, and
    // the tool is counted only after its reward is delivered.
    for (const Case c : {Case{1, 0u}, Case{2, 1u}}) {
        SCOPED_TRACE(c.level);
        PlayingLevel(c.level);
        ads.rewards.clear();
        // Read again for each case, since the first one has already added a tool.
        const int before = inventory.Count(ItemID::Tool_VideoReward);
        button.btn_PickTool->onDown.Invoke();
        EXPECT_EQ(ads.rewards.size(), c.videos);
        if (!ads.rewards.empty()) ads.rewards[0]();
        EXPECT_EQ(inventory.Count(ItemID::Tool_VideoReward), before + 1);
    }
}

}  // namespace
}  // namespace game::test
