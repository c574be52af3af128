// The booster offers of the authored game scene as a level meets them: free invisibility at the end
// of the first level's tutorial, a paid booster on the first move of every level after the first,
// taken through the button on screen and granted once however often it is tapped.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/BoosterManager.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/play/GameScene.h"
#include "game/ui/hud/BoosterButton.h"
#include "tests/game/ui/EndPopupsFixture.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

class GameSceneBoosterTest : public ScreensFixture {
protected:
    void TearDown() override {
        GameEventsSystem::OnPlayerActiveBooster.RemoveListener(granted);
        GameScene::startLevel = 0;
        ScreensFixture::TearDown();
    }
    // The game scene at `level` (counted from 1, as on the command line), in play.
    void Enter(int level) {
        GameEventsSystem::RemoveAllListenersOfAllEvents();
        GameEventsSystem::currentOrient = Orient::Portrait;
        GameScene::LoadAtLevel(level);
        ASSERT_TRUE(StepUntilScene("GameScene"));
        Step(2);
        scene = GameScene::Instance();
        ASSERT_NE(scene, nullptr);
        booster = scene->btnBooster.Get();
        ASSERT_NE(booster, nullptr) << "the scene carries the booster button";
        GameManager::Instance()->SetState(GameManager::GameState::Playing);
        granted = GameEventsSystem::OnPlayerActiveBooster.AddListener(
            [this](PlayerController*, ItemID id) { grants.push_back(id); });
    }
    [[nodiscard]] bool Offered() const { return booster->btn && booster->btn->gameObject().activeInHierarchy(); }
    [[nodiscard]] bool VideoMarked() const { return booster->img_vid && booster->img_vid->activeSelf(); }
    [[nodiscard]] static int BoostersUsed() { return UserData::Instance()->itemManager->itemData->boosterUsedCount; }

    GameScene* scene = nullptr;
    BoosterButton* booster = nullptr;
    std::vector<ItemID> grants;
    OvoListenerId granted{};
};

// The first level's tutorial ends with free invisibility: the level waits for the tap, and the tap
// (or a second one) grants it once and lets the level run on.
TEST_F(GameSceneBoosterTest, TheFirstLevelsTutorialEndOffersFreeInvisibilityAndWaitsForTheTap) {
    Enter(1);
    EXPECT_FALSE(Offered()) << "hidden when the level starts";
    GameEventsSystem::OnPlayerBeginGameMoving.Invoke();
    Step(12);
    EXPECT_FALSE(Offered()) << "the first level offers nothing on the first move";

    GameEventsSystem::OnEndTutorial.Invoke();
    Step(12);
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(booster->OffersFree());
    EXPECT_FALSE(VideoMarked()) << "a free offer shows no video mark";
    EXPECT_EQ(booster->itemID, ItemID::InvisibleMan);
    EXPECT_EQ(GameManager::Instance()->state(), GameManager::GameState::Paused);
    StepSeconds(GameScene::kBoosterOfferSeconds + 1.f);
    EXPECT_TRUE(Offered()) << "the paused level keeps the offer however long it waits";

    const int used = BoostersUsed();
    TapOn(booster->btn->gameObject());
    TapOn(booster->btn->gameObject());
    Step();
    EXPECT_EQ(grants, std::vector<ItemID>{ItemID::InvisibleMan});
    EXPECT_EQ(BoostersUsed(), used + 1);
    EXPECT_EQ(GameManager::Instance()->state(), GameManager::GameState::Playing);
    EXPECT_FALSE(booster->OffersFree());
}

TEST_F(GameSceneBoosterTest, LaterLevelsOfferAPaidBoosterOnTheFirstMoveThatRunsOutOnItsRing) {
    struct Case {
        int level;
        ItemID offer;
    };
    const std::optional<std::vector<ItemID>> active = BoosterManager::Instance()->GetActiveBoosterIds();
    ASSERT_TRUE(active.has_value());
    ASSERT_GE(active->size(), 2u);
    // Counted from 0 the levels are 1, 2 and 6: the second level offers haste, later ones the
    // catalogue's boosters in turn.
    const Case cases[] = {{2, ItemID::Haste}, {3, (*active)[2 % active->size()]}, {7, (*active)[6 % active->size()]}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Enter(c.level);
        GameEventsSystem::OnEndTutorial.Invoke();
        Step();
        EXPECT_FALSE(Offered()) << "only the first level's tutorial end offers a booster";

        GameEventsSystem::OnPlayerBeginGameMoving.Invoke();
        Step(12);
        ASSERT_TRUE(Offered());
        EXPECT_TRUE(VideoMarked());
        EXPECT_EQ(booster->itemID, c.offer);
        EXPECT_EQ(GameManager::Instance()->state(), GameManager::GameState::Playing) << "a paid offer never pauses";

        StepSeconds(GameScene::kBoosterOfferSeconds * 0.5f);
        EXPECT_GT(booster->progress->fillAmount, 0.f);
        EXPECT_LT(booster->progress->fillAmount, 0.5f) << "the ring counts the offer down (eased out)";
        EXPECT_TRUE(Offered()) << "half way the offer still stands";
        StepSeconds(GameScene::kBoosterOfferSeconds * 0.5f + 0.2f);
        EXPECT_FALSE(Offered()) << "the ring ran out";
        GameEventsSystem::OnPlayerBeginGameMoving.Invoke();
        Step();
        EXPECT_FALSE(Offered()) << "a spent offer does not come back on a repeated first move";
        GameEventsSystem::OnPlayerActiveBooster.RemoveListener(granted);
    }
    EXPECT_TRUE(grants.empty());
}

TEST_F(GameSceneBoosterTest, APaidOfferTappedTwiceAsksForOneVideoAndGrantsOnce) {
    Enter(2);
    HeldVideo& ads = world().CreateGameObject("Ads").AddComponent<HeldVideo>();
    Step();
    GameEventsSystem::OnPlayerBeginGameMoving.Invoke();
    Step(2);
    ASSERT_TRUE(Offered());
    const int used = BoostersUsed();
    TapOn(booster->btn->gameObject());
    TapOn(booster->btn->gameObject());
    ASSERT_EQ(ads.rewards.size(), 1u) << "one video for one offer";
    ads.rewards[0]();
    Step();
    EXPECT_EQ(grants, std::vector<ItemID>{ItemID::Haste});
    EXPECT_EQ(BoostersUsed(), used + 1);
    EXPECT_FALSE(Offered());
}

}  // namespace
}  // namespace game::test
