#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/tween/Tweens.h"
#include "game/data/ItemManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/play/GameManager.h"
#include "game/ui/PopupGameLose.h"
#include "game/ui/PopupGameWin.h"
#include "game/ui/hud/RewardedVideo.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {

// An advertising service that keeps the video's answer until the test gives it.
class HeldVideo : public RewardedVideo {
public:
    void ShowVideoReward(std::string_view /*location*/, Done onReward, Done onFail) override {
        rewards.push_back(std::move(onReward));
        fails.push_back(std::move(onFail));
    }
    std::vector<Done> rewards;
    std::vector<Done> fails;
};

// The end-of-level popups over the real menu and managers: a level's score on a game manager that
// is already over, the player's data in a fresh folder, and the popups opened as the game scene
// opens them.
class EndPopupsFixture : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ColdStartToMenu();
        popups = PopupManager::Instance();
        game = &world().CreateGameObject("GameManager").AddComponent<GameManager>();
        Step();
        game->SetState(GameManager::GameState::Over);
    }

    [[nodiscard]] static ItemManager& Items() { return *UserData::Instance()->itemManager; }
    [[nodiscard]] static LevelDataManager& Levels() { return *UserData::Instance()->levelDataManager; }
    [[nodiscard]] static int Coins() { return Items().Item(ItemID::Coin); }

    template <typename T>
    T& Open(PopupID id, int score, std::function<void(T&)> fill = nullptr) {
        game->userScore = score;
        popups->OpenPopup<T>(id, [fill](T& p) {
            if constexpr (requires { p.SetIsMiniGame(false); }) p.SetIsMiniGame(false);
            if (fill) fill(p);
        });
        for (int i = 0; i < 120 && !popups->IsPopupActive(id); ++i) Step();
        Step();
        return *dynamic_cast<T*>(popups->GetPopup(id));
    }
    // Lets the counters finish, then holds the arrow at `x` for the next frames.
    void StopArrowAt(PopupGameEnd& popup, float x) {
        StepSeconds(PopupGameEnd::kCountSeconds);
        eng::Tweens::Kill(static_cast<const eng::Object*>(&popup));
        popup.rct_timing_arrow->anchoredPosition.x = x;
        Step();
    }
    // Plays `level` as the current one: its record exists and it is the playing level.
    static void PlayingLevel(int level) {
        if (!Levels().GetLevelData(level)) Levels().NewLevelData(level);
        Levels().SetPlayingLevel(level);
    }

    PopupManager* popups = nullptr;
    GameManager* game = nullptr;
};

}  // namespace game::test
