// Where a won level leads, through the real game scene and its win popup: a level the catalogue
// flags as a mini-game goes on to the arena, any other to the next level.
#include <gtest/gtest.h>

#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/operaking/OperaKingGameManager.h"
#include "game/play/GameManager.h"
#include "game/play/LevelCreator.h"
#include "game/play/LevelInfo.h"
#include "game/ui/PopupManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

class MiniGameHandOverTest : public ScreensFixture {
protected:
    // From the menu into catalogue level `level`, won at once; then the win popup's continue button
    // once it shows.
    void WinAndGoOn(int level) {
        ColdStartToMenu();
        LevelDataManager& levels = *UserData::Instance()->levelDataManager;
        levels.UnlockThrough(level - 1);
        levels.SetPlayingLevel(level - 1);
        Tap("btnPlay");
        ASSERT_TRUE(StepUntilScene("GameScene"));
        Step(30);
        ASSERT_EQ(BuiltLevel(), level);
        GameManager::Instance()->GameOver(true);
        PopupManager* popups = PopupManager::Instance();
        for (int i = 0; i < 600 && !popups->IsPopupActive(PopupID::PopupGameWin); ++i) Step();
        ASSERT_TRUE(popups->IsPopupActive(PopupID::PopupGameWin));
        StepSeconds(4.5f);  // the plain continue button shows after 4 s
        Tap("btnNextLoseIt");
    }
    // The catalogue level of the game scene's built level; 0 when none is built.
    [[nodiscard]] static int BuiltLevel() {
        const LevelCreator* creator = LevelCreator::Instance();
        return creator && creator->curLevelInfo ? creator->curLevelInfo->fromLevel : 0;
    }
};

struct HandOver {
    int level;
    const char* scene;
    int nextBuilt;  // the catalogue record of the level built next; 0 for none
};
void PrintTo(const HandOver& c, std::ostream* os) { *os << "level " << c.level << " won"; }

class MiniGameHandOverCases : public MiniGameHandOverTest, public testing::WithParamInterface<HandOver> {};

TEST_P(MiniGameHandOverCases, TheWonLevelsRecordPicksTheNextScene) {
    const HandOver c = GetParam();
    WinAndGoOn(c.level);
    if (HasFatalFailure()) return;
    // Leaving a game scene for a fresh one passes through the loading screen; wait it out.
    for (int i = 0; i < 600 && (SceneNow() != c.scene || BuiltLevel() != c.nextBuilt); ++i) Step();
    EXPECT_EQ(SceneNow(), c.scene);
    EXPECT_EQ(BuiltLevel(), c.nextBuilt);
    EXPECT_EQ(OperaKingGameManager::Instance() != nullptr, c.nextBuilt == 0);
    EXPECT_EQ(UserData::Instance()->levelDataManager->playingLevel(), c.level) << "the won level is left behind";
}

// The kitchen (level 2) is followed by the arena; the flat (level 1) by the kitchen.
INSTANTIATE_TEST_SUITE_P(Catalogue, MiniGameHandOverCases,
                         testing::Values(HandOver{2, "OperaKingGameScene", 0}, HandOver{1, "GameScene", 2}));

}  // namespace
}  // namespace game::test
