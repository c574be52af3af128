#include "game/debug/AutopilotRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/debug/Autopilot.h"
#include "game/enemies/EnemyController.h"
#include "game/operaking/OperaKingAutopilot.h"
#include "game/operaking/OperaKingGameManager.h"
#include "game/play/GameManager.h"
#include "game/play/GameScene.h"
#include "game/play/LevelDirectStart.h"
#include "game/player/PlayerController.h"
#include "game/ui/PopupManager.h"

namespace game {

AutopilotRun& AutopilotRun::Attach(OverHandler onOver, int levels, bool steer) {
    eng::GameObject& go = eng::GameObject::Create("AutopilotRun");
    eng::World::Current().DontDestroyOnLoad(go);
    AutopilotRun& run = go.AddComponent<AutopilotRun>();
    run.onOver = std::move(onOver);
    run.levelsToPlay = levels;
    run.steer = steer;
    return run;
}

void AutopilotRun::Update() {
    if (finished) return;
    if (closing) return WaitForWinPopup();
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->pController) {
        if (levelReported && steer) {
            PlayArenaOnTheWay();
            hand.Update(eng::Time::unscaledTime());
        }
        return;
    }
    if (manager != levelManager.Get()) {
        if (!levelReported) return;  // still the level just over, on its way out
        BeginLevel(*manager);
    }
    if (levelReported) {
        if (steer) hand.Update(eng::Time::unscaledTime());
        return;
    }
    if (manager->state() == GameManager::GameState::Over) return EndLevel(!manager->IsGameEnd);
    if (steer) hand.Update(eng::Time::unscaledTime());
    LogChange();
}

// A won level may hand over to the arena before the next one: a player plays the round (won or
// lost, it is no level of the run) and goes on from its result.
void AutopilotRun::PlayArenaOnTheWay() {
    const bool inArena = OperaKingGameManager::Instance() != nullptr;
    if (inArena && !arenaPilot) {
        arenaPilot = eng::Ref<OperaKingAutopilot>(&gameObject().AddComponent<OperaKingAutopilot>());
        eng::Log::Info("Autopilot: the arena comes between the levels; playing its round");
    }
    if (!inArena && arenaPilot) {
        eng::Destroy(*arenaPilot.Get());
        arenaPilot = {};
    }
}

void AutopilotRun::BeginLevel(GameManager& manager) {
    if (arenaPilot) {
        eng::Destroy(*arenaPilot.Get());
        arenaPilot = {};
    }
    levelManager = eng::Ref<GameManager>(&manager);
    levelReported = false;
    levelNumber = GameScene::PlayingLevel() + 1;
    levelStart = eng::Time::time();
    if (Autopilot* old = pilot.Get()) eng::Destroy(*old);
    if (!steer) return;
    pilot = eng::Ref<Autopilot>(&gameObject().AddComponent<Autopilot>());
    eng::Log::Info("Autopilot: level {} is built, taking the stick", levelNumber);
}

void AutopilotRun::EndLevel(bool won) {
    levelReported = true;
    ++played;
    allWon = allWon && won;
    // Disabling lifts the finger, so the stick is let go of before the popups come up.
    if (Autopilot* p = pilot.Get()) p->SetEnabled(false);
    eng::Log::Info("Autopilot: the game is over, level {} was {}", levelNumber, won ? "won" : "lost");
    lastResult = LevelDirectStart::ResultLine(levelNumber, eng::Time::time() - levelStart);
    eng::Log::Info("{}", lastResult);
    if (won && played < levelsToPlay) return;
    // The win popup records the win and moves the saved level on: the run ends once it shows, so
    // that the next run starts where a player who saw it would.
    if (won) {
        closing = true;
        closingSince = eng::Time::time();
        return;
    }
    Finish();
}

void AutopilotRun::WaitForWinPopup() {
    const PopupManager* popups = PopupManager::Instance();
    const bool shown = popups && popups->IsPopupActive(PopupID::PopupGameWin);
    if (!shown && eng::Time::time() - closingSince < kWinPopupWait) return;
    if (!shown) eng::Log::Warning("Autopilot: the win popup did not show; the run ends without it");
    Finish();
}

void AutopilotRun::Finish() {
    closing = false;
    finished = true;
    if (onOver) onOver(AllWon());
}

void AutopilotRun::ReportUnfinished() {
    if (levelReported || !levelManager) return;
    levelReported = true;
    allWon = false;
    lastResult = LevelDirectStart::ResultLine(levelNumber, eng::Time::time() - levelStart);
    eng::Log::Info("{}", lastResult);
}

// A line whenever the autopilot changes its mind, so a run that goes nowhere shows where it stuck.
void AutopilotRun::LogChange() {
    const Autopilot* p = pilot.Get();
    if (!p) return;
    const AutopilotPlanner::Decision& d = p->LastDecision();
    const float now = eng::Time::time() - levelStart;
    // A mind unchanged for long still shows, so that a stuck run says where it stands.
    if (d.intent == lastIntent && glm::distance(d.goal, lastGoal) < 0.5f && now - lastLine < kQuietSeconds) return;
    lastLine = now;
    lastIntent = d.intent;
    lastGoal = d.goal;
    const GameManager* manager = GameManager::Instance();
    const PlayerController* player = manager ? manager->pController.Get() : nullptr;
    const EnemyController* enemy = manager ? manager->eController.Get() : nullptr;
    const glm::vec3 at = player ? player->transform().position() : glm::vec3(0.f);
    const glm::vec3 him = enemy ? enemy->transform().position() : glm::vec3(0.f);
    eng::Log::Info("Autopilot: {} towards ({:.1f}, {:.1f}) from ({:.1f}, {:.1f}), the enemy at ({:.1f}, {:.1f}), "
                   "at {:.1f} s",
                   AutopilotPlanner::Name(d.intent), d.goal.x, d.goal.z, at.x, at.z, him.x, him.z, now);
}

}  // namespace game
