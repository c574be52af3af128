// The skins shop and the unlock popup as the player meets them from the menu: the tabs, wearing
// an owned skin at once, buying with coins or with videos one at a time, and what a shortfall or a
// failed video leaves behind.

#include <gtest/gtest.h>

#include <utility>

#include "game/data/GameAssetsManager.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupSkins.h"
#include "game/ui/PopupUnlockItem.h"
#include "game/ui/TurntableCamera.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

// A video service whose next videos succeed or fail as the test says, counting the plays.
// With `later` set a video ends only when the test calls Finish.
struct ScriptedVideos {
    // Read when a video starts, so a change made while one is pending does not alter how that one
    // ends.
    bool succeed = true;
    bool later = false;
    int played = 0;
    // The callback of the video under way, or null. There is room for one, so a second play before
    // Finish replaces the first.
    std::function<void()> pending;
    // The returned function holds a pointer to this object, which therefore has to outlive the
    // popups that use it. It ignores the placement and picks the outcome at the start. Unless
    // later is set, the callback runs before the call returns, so a test sees the result right
    // after the press.
    [[nodiscard]] VideoRewardFn Service() {
        return [this](std::string_view, std::function<void()> success, std::function<void()> fail) {
            ++played;
            pending = succeed ? success : fail;
            if (!later) Finish();
        };
    }
    void Finish() {
        // pending is emptied before the callback runs, so a callback that starts another video
        // keeps its new entry, and a second Finish does nothing.
        if (auto end = std::exchange(pending, nullptr)) end();
    }
};

// Opens the shop from the menu and swaps its video service for the scripted one. Since videos is a
// member of the fixture, the pointer held by that service stays valid for the whole test body.
class SkinsShopTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ColdStartToMenu();
        popups = PopupManager::Instance();
    }

    // Goes through the menu's button, so nothing may cover the menu when it is called.
    PopupSkins& OpenShop() {
        Tap("btn_Skin");
        Step(20);
        auto* shop = dynamic_cast<PopupSkins*>(popups->GetPopup(PopupID::PopupSkins));
        EXPECT_NE(shop, nullptr);
        shop->videoReward = videos.Service();
        return *shop;
    }
    [[nodiscard]] static ItemManager& Items() { return *UserData::Instance()->itemManager; }
    [[nodiscard]] static ItemData& Record() { return *Items().itemData; }
    // Returns null when the current tab has no cell for the id. Look cells up again after a tab
    // change, as allCells then lists other skins.
    [[nodiscard]] PopupSkinsCell* CellOf(PopupSkins& shop, ItemID id) {
        for (const auto& cell : shop.allCells)
            if (cell && cell->skinId() == id) return cell.Get();
        return nullptr;
    }
    // Checks the whole hierarchy, so a button whose parent is hidden counts as hidden too.
    [[nodiscard]] static bool Shown(const eng::Ref<eng::Button>& b) { return b->gameObject().activeInHierarchy(); }
    [[nodiscard]] bool Open(PopupID id) const { return popups->IsPopupActive(id); }
    // Gives an empty title when no message box is active, which is what the purchase cases expect
    // when nothing went wrong.
    [[nodiscard]] std::string MessageTitle() const {
        auto* m = dynamic_cast<PopupMessage*>(popups->GetPopup(PopupID::PopupMessage));
        return m && Open(PopupID::PopupMessage) ? m->txtTitle->text : "";
    }

    PopupManager* popups = nullptr;
    ScriptedVideos videos;
};

TEST_F(SkinsShopTest, OpensOnThePlayerTabWithTheWornSkinSelectedAndMarked) {
    // Ownership and the worn skin are set before the shop opens, because the test is about what it
    // selects on opening.
    Items().EarnItem(ItemID::Skin_Timmy_2, 1, ItemLocation::Cheat);
    Record().usingSkin = ItemID::Skin_Timmy_2;
    PopupSkins& shop = OpenShop();
    EXPECT_EQ(shop.curTab(), SkinTab::PlayerTab);
    ASSERT_NE(shop.curSkinData(), nullptr);
    EXPECT_EQ(shop.curSkinData()->SkinId, ItemID::Skin_Timmy_2);
    EXPECT_EQ(shop.allCells.size(), GameAssetsManager::Instance()->ActiveSkinPlayer.size());
    for (const auto& cell : shop.allCells) {
        SCOPED_TRACE(static_cast<int>(cell->skinId()));
        const bool worn = cell->skinId() == ItemID::Skin_Timmy_2;
        const bool owned = Items().Item(cell->skinId()) > 0;
        EXPECT_EQ(cell->img_UsingMarker->gameObject().activeSelf(), worn);
        EXPECT_EQ(cell->img_icon->greyscale, !owned);
    }
    EXPECT_EQ(shop.currentSkin().Shown(), ItemID::Skin_Timmy_2);
    ASSERT_NE(shop.currentSkin().Model(), nullptr);
    EXPECT_FALSE(Shown(shop.btnCoinUnlock)) << "an owned skin shows no price";
    EXPECT_FALSE(Shown(shop.btnAdsUnlock));
}

TEST_F(SkinsShopTest, ChoosingAnOwnedSkinWearsItAtOnceAndTheNextRunStillWearsIt) {
    Items().EarnItem(ItemID::Skin_Timmy_4, 1, ItemLocation::Cheat);
    PopupSkins& shop = OpenShop();
    // Invoking the click directly works wherever the cell lies in the list, whereas a tap needs it
    // on screen.
    CellOf(shop, ItemID::Skin_Timmy_4)->btn_ChooseSkin->onClick.Invoke();
    EXPECT_EQ(Record().usingSkin, ItemID::Skin_Timmy_4);
    EXPECT_TRUE(CellOf(shop, ItemID::Skin_Timmy_4)->img_UsingMarker->gameObject().activeSelf());
    EXPECT_FALSE(CellOf(shop, ItemID::Skin_Timmy_0)->img_UsingMarker->gameObject().activeSelf());

    // Choosing one not owned only shows it: the worn skin stays.
    CellOf(shop, ItemID::Skin_Timmy_5)->btn_ChooseSkin->onClick.Invoke();
    EXPECT_EQ(shop.curSkinData()->SkinId, ItemID::Skin_Timmy_5);
    EXPECT_EQ(shop.currentSkin().Shown(), ItemID::Skin_Timmy_5);
    EXPECT_EQ(Record().usingSkin, ItemID::Skin_Timmy_4);

    // A second manager that loads from disk plays the part of the next run: it can know the skin
    // only if the choice was saved.
    ItemManager& next = world().CreateGameObject("NextRun").AddComponent<ItemManager>();
    next.Load();
    EXPECT_EQ(next.itemData->usingSkin, ItemID::Skin_Timmy_4);
}

TEST_F(SkinsShopTest, PurchasesPayWhatThePriceSaysAndNeverGrantForFree) {
    // Timmy 2 costs 2000 coins; Timmy 3 costs 3000 coins or 3 videos.
    enum class Pay { Coins, Videos };
    // coins and videosBefore set the start, pay and presses say what the player does, and the
    // fields from owned on are what must be left afterwards.
    struct Case {
        const char* name;
        ItemID skin;
        int coins;
        int videosBefore;
        Pay pay;
        int presses;
        bool videosWork;
        bool owned;
        int coinsAfter;
        int videosAfter;
        std::string message;
    };
    // The coin cases sit on both sides of the price: 2500 - 2000 leaves 500, 2000 leaves 0, and
    // 1999 buys nothing and stays 1999. In the last case the 3000 coins pay the full price, and
    // the one video already watched stays counted.
    const Case cases[] = {
        {"enough coins", ItemID::Skin_Timmy_2, 2500, 0, Pay::Coins, 1, true, true, 500, 0, ""},
        {"exactly enough", ItemID::Skin_Timmy_2, 2000, 0, Pay::Coins, 1, true, true, 0, 0, ""},
        {"too few coins", ItemID::Skin_Timmy_2, 1999, 0, Pay::Coins, 1, true, false, 1999, 0, "Not enough!"},
        {"one video of three", ItemID::Skin_Timmy_3, 100, 0, Pay::Videos, 1, true, false, 100, 1, ""},
        {"three videos", ItemID::Skin_Timmy_3, 100, 0, Pay::Videos, 3, true, true, 100, 3, ""},
        {"a failed video", ItemID::Skin_Timmy_3, 100, 0, Pay::Videos, 1, false, false, 100, 0, "Sorry!"},
        {"coins after a video", ItemID::Skin_Timmy_3, 3000, 1, Pay::Coins, 1, true, true, 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading an empty record removes what the previous case bought or watched.
        ItemData fresh;
        Items().Load(fresh);
        Items().SetItem(ItemID::Coin, c.coins);
        if (c.videosBefore > 0) Items().EarnAdsItem(c.skin, c.videosBefore, ItemLocation::Cheat);
        PopupSkins& shop = OpenShop();
        videos.succeed = c.videosWork;
        // Selects the skin through the event, so the case does not depend on finding its cell.
        GameEventsSystem::OnPlayerSwitchSkin.Invoke(c.skin);
        ASSERT_TRUE(Shown(c.pay == Pay::Coins ? shop.btnCoinUnlock : shop.btnAdsUnlock));
        // No frames are needed between presses, because each scripted video ends inside its own
        // press; three presses make three counted videos.
        for (int i = 0; i < c.presses; ++i) (c.pay == Pay::Coins ? shop.btnCoinUnlock : shop.btnAdsUnlock)->onClick.Invoke();
        Step(20);
        EXPECT_EQ(Items().Item(c.skin) > 0, c.owned);
        EXPECT_EQ(Items().Item(ItemID::Coin), c.coinsAfter);
        EXPECT_EQ(Items().GetAdsItem(c.skin), c.videosAfter);
        // A purchase is worn at once; any other outcome leaves the starting skin on.
        EXPECT_EQ(Record().usingSkin, c.owned ? c.skin : ItemID::Skin_Timmy_0);
        EXPECT_EQ(MessageTitle(), c.message);
        EXPECT_EQ(Open(PopupID::PopupUnlockItem), c.owned);
        if (c.owned) {
            auto* unlock = dynamic_cast<PopupUnlockItem*>(popups->GetPopup(PopupID::PopupUnlockItem));
            EXPECT_TRUE(Shown(unlock->btn_claim));
            EXPECT_FALSE(Shown(unlock->btn_watchVideo));
            EXPECT_EQ(unlock->currentSkin().Shown(), c.skin);
        } else if (c.pay == Pay::Videos) {
            // The button shows progress, not a price in coins: 1/3 after one of three videos,
            // still 0/3 after a failed one.
            EXPECT_EQ(shop.txtAdsUnlockPrice->text, std::to_string(c.videosAfter) + "/3");
        }
        EXPECT_FALSE(Shown(shop.btnCoinUnlock) && c.owned) << "a bought skin shows no price";
        // Closes the shop and whatever opened above it, since the next case has to reach the
        // menu's button again.
        popups->DisableAllPopup();
        Step();
    }
}

TEST_F(SkinsShopTest, AVideoThatEndsAfterTheShopMovedOnCountsForItsOwnSkin) {
    PopupSkins& shop = OpenShop();
    // Holds the video open, so the shop can move to another skin before it ends.
    videos.later = true;
    GameEventsSystem::OnPlayerSwitchSkin.Invoke(ItemID::Skin_Timmy_1);  // 2 videos
    // One of the two videos is credited up front, so the pending one completes the price: 1 + 1 =
    // 2.
    Items().EarnAdsItem(ItemID::Skin_Timmy_1, 1, ItemLocation::Cheat);
    shop.btnAdsUnlock->onClick.Invoke();
    GameEventsSystem::OnPlayerSwitchSkin.Invoke(ItemID::Skin_Timmy_3);
    videos.Finish();
    Step(20);
    // The count goes to the skin on show when the video was started, not to the one on show when
    // it ended.
    EXPECT_EQ(Items().GetAdsItem(ItemID::Skin_Timmy_1), 2);
    EXPECT_EQ(Items().Item(ItemID::Skin_Timmy_1), 1) << "the second video completes its unlock";
    EXPECT_EQ(Items().GetAdsItem(ItemID::Skin_Timmy_3), 0);
    EXPECT_EQ(Record().usingSkin, ItemID::Skin_Timmy_1);
}

TEST_F(SkinsShopTest, APriceListWithoutCoinsShowsOnlyTheVideoButtonAndTheReverse) {
    PopupSkins& shop = OpenShop();
    GameEventsSystem::OnPlayerSwitchSkin.Invoke(ItemID::Skin_Timmy_2);
    EXPECT_TRUE(Shown(shop.btnCoinUnlock));
    EXPECT_FALSE(Shown(shop.btnAdsUnlock));
    EXPECT_EQ(shop.txtCoinUnlockPrice->text, "2,000");
    // A record made here with no coin price and a price of 2 videos, so the check does not depend
    // on such a skin being in the catalogue.
    SkinData videosOnly{ItemID::Skin_Timmy_6, "Only videos", {}, {{ItemID::Ads, 2}}};
    shop.SetCurSkinData(videosOnly);
    EXPECT_FALSE(Shown(shop.btnCoinUnlock));
    EXPECT_TRUE(Shown(shop.btnAdsUnlock));
    EXPECT_EQ(shop.txtAdsUnlockPrice->text, "0/2");
}

TEST_F(SkinsShopTest, AnIdOutsideTheCatalogueIsLoggedAndChangesNothing) {
    PopupSkins& shop = OpenShop();
    // A valid player skin sent through the pet event: the id exists, but not among the pets. The
    // coin below is no skin at all.
    GameEventsSystem::OnPlayerSwitchPet.Invoke(ItemID::Skin_Timmy_3);
    EXPECT_TRUE(log.Contains("no pet skin"));
    GameEventsSystem::OnPlayerSwitchSkin.Invoke(ItemID::Coin);
    EXPECT_TRUE(log.Contains("no player skin"));
    EXPECT_EQ(shop.curSkinData()->SkinId, ItemID::Skin_Timmy_0);
    EXPECT_EQ(Record().usingSkin, ItemID::Skin_Timmy_0);
}

TEST_F(SkinsShopTest, ThePetTabWearsNoPetForTheNoneRecordAndShowsNoModel) {
    Items().EarnItem(ItemID::Skin_Player_Cat, 1, ItemLocation::Cheat);
    PopupSkins& shop = OpenShop();
    Tap("btnTabPet");
    EXPECT_EQ(shop.curTab(), SkinTab::PetTab);
    EXPECT_EQ(shop.allCells.size(), GameAssetsManager::Instance()->ActiveSkinPlayerPet.size());
    EXPECT_EQ(shop.curSkinData()->SkinId, ItemID::None) << "a player without a pet selects the None record";
    EXPECT_EQ(shop.currentSkin().Model(), nullptr);
    // The None cell stays in the list so that it can be chosen; only its icon is made invisible,
    // with alpha 0.
    EXPECT_EQ(CellOf(shop, ItemID::None)->img_icon->color.a, 0.f);

    CellOf(shop, ItemID::Skin_Player_Cat)->btn_ChooseSkin->onClick.Invoke();
    EXPECT_EQ(Record().usingPlayerPet, ItemID::Skin_Player_Cat);
    EXPECT_NE(shop.currentSkin().Model(), nullptr);
    EXPECT_EQ(Record().usingSkin, ItemID::Skin_Timmy_0) << "a pet is no player skin";

    // Choosing None is how a pet is taken off again; the record goes back to None and the model
    // goes with it.
    CellOf(shop, ItemID::None)->btn_ChooseSkin->onClick.Invoke();
    EXPECT_EQ(Record().usingPlayerPet, ItemID::None);
    EXPECT_EQ(shop.currentSkin().Model(), nullptr);

    Tap("btnTabPlayer");
    EXPECT_EQ(shop.allCells.size(), GameAssetsManager::Instance()->ActiveSkinPlayer.size());
}

TEST_F(SkinsShopTest, TheModelIsDrawnOnlyWhileTheShopIsTheTopPopup) {
    PopupSkins& shop = OpenShop();
    auto* turntable = shop.gameObject().GetComponentInChildren<TurntableCamera>();
    ASSERT_NE(turntable, nullptr);
    EXPECT_TRUE(turntable->cam->enabled());
    // With no coins the purchase has to fall short, which brings up the message that should cover
    // the shop.
    Items().SetItem(ItemID::Coin, 0);
    GameEventsSystem::OnPlayerSwitchSkin.Invoke(ItemID::Skin_Timmy_2);
    Step();  // the price button takes taps from the next frame on
    Tap("btnCoinUnlock");
    Step(20);
    ASSERT_EQ(MessageTitle(), "Not enough!");
    EXPECT_FALSE(turntable->cam->enabled()) << "the message above is not drawn over";
    Tap("btnClose");
    // Waits a little longer than the closing time, as the shop is the top popup again only when
    // the message has gone.
    StepSeconds(Popup::kCloseSeconds + 0.1f);
    EXPECT_TRUE(turntable->cam->enabled());
}

// Opens the unlock popup directly as an offer after a won game, without the shop, and gives it the
// scripted videos.
class UnlockOfferTest : public SkinsShopTest {
protected:
    PopupUnlockItem& Offer(ItemID skin) {
        // Setup runs in the callback given to OpenPopup. The skin is captured by value, so it
        // stays valid whenever the callback is run.
        popups->OpenPopup<PopupUnlockItem>(PopupID::PopupUnlockItem, [skin](PopupUnlockItem& p) {
            p.Setup(skin, AnimationClipName::Idle, true, ItemLocation::WinGame);
        });
        Step(20);
        auto* unlock = dynamic_cast<PopupUnlockItem*>(popups->GetPopup(PopupID::PopupUnlockItem));
        unlock->videoReward = videos.Service();
        return *unlock;
    }
};

TEST_F(UnlockOfferTest, AWatchedVideoGrantsAndWearsTheOfferedPet) {
    PopupUnlockItem& offer = Offer(ItemID::Skin_Player_Monkey);
    EXPECT_FALSE(Shown(offer.btn_claim));
    EXPECT_TRUE(Shown(offer.btn_watchVideo));
    EXPECT_TRUE(Shown(offer.btn_loseIt));
    // Pets hang from a pivot of their own; the player skin in the next test goes under
    // tr_pivotPlayer.
    EXPECT_EQ(offer.currentSkin().Model()->transform().parent(), offer.tr_pivotPet.Get());
    Tap("btn_watchVideo");
    // Tap runs its own frames and the video ends inside the press, so the pet is already granted
    // here.
    EXPECT_EQ(Items().Item(ItemID::Skin_Player_Monkey), 1);
    EXPECT_EQ(Record().usingPlayerPet, ItemID::Skin_Player_Monkey);
    EXPECT_TRUE(Shown(offer.btn_claim));
    EXPECT_FALSE(Shown(offer.btn_watchVideo));
    Tap("btn_claim");
    StepSeconds(Popup::kCloseSeconds + 0.1f);
    EXPECT_FALSE(Open(PopupID::PopupUnlockItem));
}

TEST_F(UnlockOfferTest, AFailedVideoGrantsNothingAndFillsTheSkinProgress) {
    std::vector<bool> adsEnded;
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    const auto id = GameEventsSystem::OnAdsRewardEnd.AddListener([&](bool ok) { adsEnded.push_back(ok); });
    PopupUnlockItem& offer = Offer(ItemID::Skin_Timmy_1);
    EXPECT_EQ(offer.currentSkin().Model()->transform().parent(), offer.tr_pivotPlayer.Get());
    videos.succeed = false;
    Tap("btn_watchVideo");
    Step(20);
    EXPECT_EQ(Items().Item(ItemID::Skin_Timmy_1), 0);
    // Losing the offer to a failed video leaves the skin progress full, not at zero.
    EXPECT_EQ(Record().progressionSkin, PopupUnlockItem::kFullProgress);
    // The braces make a list with one false in it, so this also checks that the event fired
    // exactly once.
    EXPECT_EQ(adsEnded, std::vector<bool>{false});
    EXPECT_EQ(MessageTitle(), "Sorry!");
    GameEventsSystem::OnAdsRewardEnd.RemoveListener(id);
}

}  // namespace
}  // namespace game::test
