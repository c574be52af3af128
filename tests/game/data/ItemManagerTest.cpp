// The inventory: earning, spending and setting amounts and video counters, the events each change
// raises and in which order, the file rewritten after each change, the starting inventory, the
// random-unlock price and the skin being earned.

#include "PlayerDataFixture.h"
#include "engine/core/World.h"
#include "game/core/EnumUtil.h"
#include "game/data/GameAssetsManager.h"
#include "game/data/ItemIDNames.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace game::test {
namespace {

// These two overloads turn ids and sources into text, so the recorded events can be compared as
// readable strings such as "amount Coin 4 WinGame".
std::string Name(ItemID id) { return std::string(EnumUtil::Name(id)); }
std::string Name(ItemLocation l) { return std::string(EnumUtil::Name(l)); }

class ItemManagerTest : public PlayerDataFixture {
protected:
    // Load() is left to each test, so that a test can first write a saved file or set the starting
    // items.
    void SetUp() override {
        PlayerDataFixture::SetUp();
        eng::GameObject& object = world().CreateGameObject("user data");
        items = &object.AddComponent<ItemManager>();
        object.AddComponent<UserData>().itemManager = eng::Ref<ItemManager>(items);
        // Both listeners write to the same list, which makes the order between the two events
        // testable. This one reports the new amount, the class-wide one the change: earning 4 on
        // top of 10 gives "amount Coin 4 WinGame", then "item Coin 14".
        items->OnItemChange.AddListener([this](ItemID id, int amount) {
            raised.push_back("item " + Name(id) + " " + std::to_string(amount));
        });
        ItemManager::OnChangeItemAmount.AddListener([this](ItemID id, int change, ItemLocation source) {
            raised.push_back("amount " + Name(id) + " " + std::to_string(change) + " " + Name(source));
        });
    }
    void TearDown() override {
        // The class-wide event outlives the fixture and its listener captures this, so a listener
        // left behind would be called on a destroyed fixture by a later test.
        ItemManager::OnChangeItemAmount.RemoveAllListeners();
        PlayerDataFixture::TearDown();
    }

    // The file must hold exactly what the manager holds.
    void ExpectFileMatches(const std::string& context) {
        const std::optional<ItemData> stored = OnDisk<ItemData>(ItemManager::ItemDataPath);
        ASSERT_TRUE(stored.has_value()) << context;
        EXPECT_EQ(*stored, *items->itemData) << context;
    }

    ItemManager* items = nullptr;
    std::vector<std::string> raised;
};

TEST_F(ItemManagerTest, AFirstLoadCreatesAndSavesANewPlayersRecord) {
    items->defaultItems = {{ItemID::Coin, 200}, {ItemID::Skin_Timmy_0, 1}};
    items->Load();
    ASSERT_TRUE(Exists(ItemManager::ItemDataPath));
    EXPECT_EQ(items->Item(ItemID::Coin), 200);
    EXPECT_EQ(items->Item(ItemID::Skin_Timmy_0), 1);
    EXPECT_EQ(items->itemData->usingSkin, ItemID::Skin_Timmy_0);
    EXPECT_EQ(items->itemData->usingEnemySkin, ItemID::Skin_Boss_0);
    // The starting items are added after the first save and reach the file with the next change.
    EXPECT_EQ(OnDisk<ItemData>(ItemManager::ItemDataPath)->datas->size(), 0u);
    // The listeners were attached before Load(), so an empty list shows that starting items are
    // added without raising events.
    EXPECT_TRUE(raised.empty());
}

TEST_F(ItemManagerTest, AStartingItemThatIsThereAtZeroIsNotRefilled) {
    // Coin is present at 0 and Gem is missing, so the two starting items take different paths:
    // being in the record decides, not the amount.
    ItemData saved;
    saved.datas->Set(ItemID::Coin, 0);
    ASSERT_TRUE(DataPersistent::SaveData(ItemManager::ItemDataPath, saved, true));
    items->defaultItems = {{ItemID::Coin, 200}, {ItemID::Gem, 5}};
    items->Load();
    EXPECT_EQ(items->Item(ItemID::Coin), 0);
    EXPECT_EQ(items->Item(ItemID::Gem), 5);
    // Loading does not save the addition.
    EXPECT_FALSE(OnDisk<ItemData>(ItemManager::ItemDataPath)->datas->Contains(ItemID::Gem));
}

struct ChangeCase {
    const char* name;
    int start;
    bool spend;  // else earn
    int num;
    // EarnItem returns nothing, so the earning cases keep the initial true.
    bool expectedResult;
    int expectedAmount;
    // The exact events in order; empty means that none may be raised.
    std::vector<std::string> expectedEvents;
};

TEST_F(ItemManagerTest, EarningAndSpendingRaiseTheEventsOfTheirSign) {
    // A positive number raises both events, a negative one only the instance event, and zero none.
    // Spending -5 from 10 gives 10 - (-5) = 15 and just "item Coin 15".
    const std::vector<ChangeCase> cases = {
        {"earn positive", 10, false, 4, true, 14, {"amount Coin 4 WinGame", "item Coin 14"}},
        {"earn zero", 10, false, 0, true, 10, {}},
        {"earn negative goes below zero", 1, false, -3, true, -2, {"item Coin -2"}},
        {"spend positive", 10, true, 3, true, 7, {"amount Coin -3 WinGame", "item Coin 7"}},
        {"spend everything", 10, true, 10, true, 0, {"amount Coin -10 WinGame", "item Coin 0"}},
        {"spend zero", 10, true, 0, true, 10, {}},
        {"spend negative raises the amount", 10, true, -5, true, 15, {"item Coin 15"}},
        {"spend more than owned", 10, true, 11, false, 10, {}},
    };
    items->Load();
    for (const ChangeCase& c : cases) {
        // Setting the start amount saves and may raise an event itself, so the file and the list
        // are cleared afterwards. Whatever is there after the call under test then comes from that
        // call.
        items->SetItem(ItemID::Coin, c.start);
        std::filesystem::remove(File(ItemManager::ItemDataPath));
        raised.clear();
        bool result = true;
        if (c.spend) result = items->SpendItem(ItemID::Coin, c.num, ItemLocation::WinGame);
        else items->EarnItem(ItemID::Coin, c.num, ItemLocation::WinGame);
        EXPECT_EQ(result, c.expectedResult) << c.name;
        EXPECT_EQ(items->Item(ItemID::Coin), c.expectedAmount) << c.name;
        EXPECT_EQ(raised, c.expectedEvents) << c.name;
        // Every accepted change saves, zero included; a refused spend writes nothing.
        EXPECT_EQ(Exists(ItemManager::ItemDataPath), c.expectedResult) << c.name;
        if (c.expectedResult) ExpectFileMatches(c.name);
    }
}

TEST_F(ItemManagerTest, SettingAnAmountRaisesOnlyTheInstanceEventAndOnlyForAChange) {
    items->Load();
    items->SetItem(ItemID::Gem, 7);
    ExpectFileMatches("first set");
    // Removing the file makes its return proof of a second save, while the single recorded event
    // shows that the repeated amount raised none.
    std::filesystem::remove(File(ItemManager::ItemDataPath));
    items->SetItem(ItemID::Gem, 7);
    EXPECT_TRUE(Exists(ItemManager::ItemDataPath)) << "setting the same amount still saves";
    EXPECT_EQ(raised, (std::vector<std::string>{"item Gem 7"}));
}

TEST_F(ItemManagerTest, ListsEarnEveryElementWithItsOwnSaveAndEvents) {
    items->Load();
    // Coin appears twice to show that elements are not merged: the total goes to 100 and then to
    // 105, each step with its own pair of events.
    items->EarnItem(std::vector<ItemValue>{{ItemID::Coin, 100}, {ItemID::FastMove, 2}, {ItemID::Coin, 5}},
                    ItemLocation::WinGameMulti);
    EXPECT_EQ(raised, (std::vector<std::string>{"amount Coin 100 WinGameMulti", "item Coin 100",
                                                "amount FastMove 2 WinGameMulti", "item FastMove 2",
                                                "amount Coin 5 WinGameMulti", "item Coin 105"}));
    ExpectFileMatches("after the list");
}

TEST_F(ItemManagerTest, VideoCountersAreIndependentOfTheAmounts) {
    items->Load();
    items->SetItem(ItemID::Skin_Timmy_3, 0);
    raised.clear();
    items->EarnAdsItem(ItemID::Skin_Timmy_3, 2, ItemLocation::PopupSkin);
    EXPECT_EQ(items->GetAdsItem(ItemID::Skin_Timmy_3), 2);
    EXPECT_EQ(items->Item(ItemID::Skin_Timmy_3), 0);
    EXPECT_FALSE(items->SpendAdsItem(ItemID::Skin_Timmy_3, 3, ItemLocation::PopupSkin));
    EXPECT_TRUE(items->SpendAdsItem(ItemID::Skin_Timmy_3, 2, ItemLocation::PopupSkin));
    // Video counters raise the same two events as amounts, with the counter as the reported value:
    // 2, then 2 - 2 = 0. The refused spend of 3 in between leaves no trace.
    EXPECT_EQ(raised, (std::vector<std::string>{"amount Skin_Timmy_3 2 PopupSkin", "item Skin_Timmy_3 2",
                                                "amount Skin_Timmy_3 -2 PopupSkin", "item Skin_Timmy_3 0"}));
    ExpectFileMatches("after the videos");
}

TEST_F(ItemManagerTest, AmountsAtTheEdgeOfTheRangeWrapInsteadOfOverflowing) {
    ItemData saved;
    saved.datas->Set(ItemID::Coin, INT_MAX);
    saved.skinRandomCount = INT_MAX;
    ASSERT_TRUE(DataPersistent::SaveData(ItemManager::ItemDataPath, saved, true));
    items->Load();
    items->EarnItem(ItemID::Coin, 1, ItemLocation::Cheat);
    // INT_MAX + 1 wraps round to INT_MIN.
    EXPECT_EQ(items->Item(ItemID::Coin), INT_MIN);
    // INT_MIN is not more than the amount owned, so the spend is accepted, and subtracting it
    // leaves the range of int as well.
    EXPECT_TRUE(items->SpendItem(ItemID::Gem, INT_MIN, ItemLocation::Cheat));
    (void)items->GetRandomPrice(SkinTab::PlayerTab);
    ExpectFileMatches("after the wrap");
}

TEST_F(ItemManagerTest, TheRandomUnlockPriceGrowsWithItsTabsCounter) {
    items->Load();
    items->itemData->skinRandomCount = 2;
    items->itemData->skinPetRandomCount = 1;
    // The prices fit 5000 plus 2500 for each count: 2 gives 10000 and 1 gives 7500. The value 7
    // below gets the plain 5000, untouched by either counter.
    EXPECT_EQ(items->GetRandomPrice(SkinTab::PlayerTab), 10000);
    EXPECT_EQ(items->GetRandomPrice(SkinTab::PetTab), 7500);
    EXPECT_EQ(items->GetRandomPrice(static_cast<SkinTab>(7)), 5000);
}

TEST_F(ItemManagerTest, TheSkinBeingEarnedMovesOnOnceOwnedAndIsNoneWhenEverySkinIsOwned) {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    ASSERT_NE(assets, nullptr);
    ASSERT_GE(assets->ActiveSkinPlayer.size(), 3u);
    items->Load();
    EXPECT_EQ(items->ProgressionSkinId(), ItemID::Skin_Timmy_1) << "not owned yet: it stays";

    // Own all but one: the one left is the only possible pick.
    const ItemID last = assets->ActiveSkinPlayer.back().SkinId;
    // This loop also makes Skin_Timmy_1 owned, which is what forces the move to another skin.
    for (const SkinData& skin : assets->ActiveSkinPlayer)
        if (skin.SkinId != last) items->SetItem(skin.SkinId, 1);
    EXPECT_EQ(items->ProgressionSkinId(), last);

    items->SetItem(last, 1);
    EXPECT_EQ(items->ProgressionSkinId(), ItemID::None);
    // The pick is stored, not saved; the next change saves the 0, which reads back (through the
    // post-read step) as the first skin to earn. That one is owned, so the answer is None again.
    EXPECT_EQ(OnDisk<ItemData>(ItemManager::ItemDataPath)->progressionSkinId, last);
    // The coin is set only to trigger a save of the stored pick, so that the following Load()
    // reads it back.
    items->SetItem(ItemID::Coin, 1);
    items->Load();
    EXPECT_EQ(items->itemData->progressionSkinId, ItemID::Skin_Timmy_1);
    EXPECT_EQ(items->ProgressionSkinId(), ItemID::None);
}

TEST_F(ItemManagerTest, DestroyingTheManagerDropsTheClassWideListeners) {
    items->Load();
    // The fixture's own listener is counted first, so that the zero at the end shows a removal and
    // not an event nobody listened to.
    ASSERT_GT(ItemManager::OnChangeItemAmount.ListenerCount(), 0);
    eng::Destroy(items->gameObject());
    Step(1);
    EXPECT_EQ(ItemManager::OnChangeItemAmount.ListenerCount(), 0);
}

}  // namespace
}  // namespace game::test
