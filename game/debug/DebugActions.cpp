/*
 * Reads and changes a live game for the testers' panel. Read copies values from the player data,
 * the clock and the current level into a Snapshot; the other calls check a request and pass it to
 * the manager in charge. Managers are looked up afresh on each call and no pointer is kept, so a
 * call made before the player data exists, or between levels, meets null and gives up early.
 */
#include "game/debug/DebugActions.h"

#include "engine/core/Time.h"
#include "game/data/ItemManager.h"
#include "game/data/ItemType.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTask.h"
#include "game/play/GameManager.h"
#include "game/play/GameScene.h"
#include "game/play/MarketingMode.h"
#include "game/ui/Loader.h"

namespace game {
namespace {

// Counts a manager without its itemData as none, so callers may use itemData after a single null
// test.
ItemManager* Items() {
    UserData* data = UserData::Instance();
    ItemManager* items = data ? data->itemManager.Get() : nullptr;
    return items && items->itemData ? items : nullptr;
}

// Same contract for progress: a manager whose levelDatas is still unset counts as none.
LevelDataManager* Levels() {
    UserData* data = UserData::Instance();
    LevelDataManager* levels = data ? data->levelDataManager.Get() : nullptr;
    return levels && levels->levelDatas ? levels : nullptr;
}

// The game manager of a level still being played (warm-up included).
GameManager* RunningLevel() {
    GameManager* manager = GameManager::Instance();
    // The flag is tested besides the state, so a game marked as ended is refused even if its state
    // does not say Over yet.
    if (!manager || manager->IsGameEnd) return nullptr;
    return manager->state() == GameManager::GameState::Over ? nullptr : manager;
}

const char* StateName(GameManager::GameState state) {
    switch (state) {
        case GameManager::GameState::Playing: return "Playing";
        case GameManager::GameState::Paused: return "Paused";
        case GameManager::GameState::Over: return "Over";
        case GameManager::GameState::WarmUp: return "WarmUp";
    }
    return "";
}

const char* EnemyStateName(EnemyController::EnemyState state) {
    switch (state) {
        case EnemyController::EnemyState::None: return "None";
        case EnemyController::EnemyState::DoingTask: return "DoingTask";
        case EnemyController::EnemyState::CatchedPlayer: return "CatchedPlayer";
        case EnemyController::EnemyState::SeekPlayer: return "SeekPlayer";
    }
    return "";
}

// Fills the level part and stops at the first thing absent, leaving the defaults behind it. Unlike
// RunningLevel it accepts a finished level, so the panel can still show "Over".
void ReadLevel(DebugActions::Snapshot& s) {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return;
    s.levelRunning = true;
    s.gameState = StateName(manager->state());
    s.angryScore = manager->angryScore();
    s.pranksDone = manager->prankDone();
    s.pranksTotal = static_cast<int>(manager->prankCount.size());
    const EnemyController* enemy = manager->eController.Get();
    if (!enemy) return;
    s.enemyState = EnemyStateName(enemy->State);
    if (const EnemyTask* task = enemy->CurrentTask()) s.enemyTask = task->Name();
}

bool Wear(ItemID id, bool pet) {
    ItemManager* items = Items();
    if (!items) return false;
    // A skin is worn only once owned; the panel gives it, as buying it would.
    if (id != ItemID::None && items->Item(id) < 1) items->SetItem(id, 1);
    (pet ? items->itemData->usingPlayerPet : items->itemData->usingSkin) = id;
    // Saved last, after both the gift and the choice are written.
    items->Save();
    return true;
}

}  // namespace

DebugActions::Snapshot DebugActions::Read() {
    Snapshot s;
    if (const LevelDataManager* levels = Levels()) {
        s.playingLevel = levels->playingLevel();
        s.highestLevel = levels->highestLevel();
    }
    // Each source is read on its own: without item data the coins stay 0 while levels, speed and
    // marketing are still filled in.
    if (const ItemManager* items = Items()) {
        s.coins = items->Item(ItemID::Coin);
        s.usingSkin = items->itemData->usingSkin;
        s.usingPet = items->itemData->usingPlayerPet;
    }
    s.timeScale = eng::Time::timeScale();
    s.marketing = MarketingMode::MarketingOn();
    ReadLevel(s);
    return s;
}

bool DebugActions::UnlockLevels(int level) {
    LevelDataManager* levels = Levels();
    // Progress only moves forward: with 4 as the highest level, 4 and 2 are refused and 5 passes.
    // MaxLevel itself is allowed.
    if (!levels || level < 0 || level > LevelDataManager::MaxLevel || level <= levels->highestLevel()) return false;
    levels->UnlockThrough(level);
    return levels->highestLevel() == level;
}

bool DebugActions::JumpToLevel(int level) {
    LevelDataManager* levels = Levels();
    if (!levels || level < 0 || level > LevelDataManager::MaxLevel) return false;
    if (level > levels->highestLevel()) (void)UnlockLevels(level);
    // Set after the unlock, which moves the playing level too, so the level asked for has the last
    // word.
    levels->SetPlayingLevel(level);
    // A run started on a level from the command line would otherwise keep replaying that one.
    GameScene::startLevel = 0;
    Loader* loader = Loader::GetInstance();
    if (!loader) return false;
    loader->LoadScene("GameScene", true);
    return levels->playingLevel() == level;
}

bool DebugActions::AddCoins(int amount) {
    ItemManager* items = Items();
    if (!items || amount == 0) return false;
    if (amount > 0) {
        items->EarnItem(ItemID::Coin, amount, ItemLocation::Cheat);
        return true;
    }
    const int owned = items->Item(ItemID::Coin);
    // Caps the loss at what is owned: with 300 coins, -500 takes 300 and -100 takes 100. With no
    // coins `take` is 0 and SpendItem is not called.
    const int take = -amount < owned ? -amount : owned;
    return take > 0 && items->SpendItem(ItemID::Coin, take, ItemLocation::Cheat);
}

bool DebugActions::SetTimeScale(float scale) {
    // Negating the whole range test also refuses NaN, for which both comparisons are false.
    if (!(scale >= 0.f && scale <= kMaxTimeScale)) return false;
    eng::Time::SetTimeScale(scale);
    return true;
}

bool DebugActions::EndLevel(bool win) {
    GameManager* manager = RunningLevel();
    if (!manager) return false;
    manager->GameOver(win);
    return true;
}

bool DebugActions::AddAnger(int amount) {
    GameManager* manager = RunningLevel();
    // RunningLevel lets warm-up and pause through, hence the extra test for Playing.
    if (!manager || amount <= 0 || manager->state() != GameManager::GameState::Playing) return false;
    (void)manager->AddAngryScore(amount);
    return true;
}

bool DebugActions::WearSkin(ItemID skin) { return ItemType::IsPlayerSkin(skin) && Wear(skin, false); }

// None skips the gift in Wear and is simply stored, which takes the pet off.
bool DebugActions::WearPet(ItemID pet) { return (pet == ItemID::None || ItemType::IsPlayerPetSkin(pet)) && Wear(pet, true); }

bool DebugActions::SetMarketing(bool on) {
    MarketingMode::Set(on);
    return MarketingMode::MarketingOn() == on;
}

}  // namespace game
