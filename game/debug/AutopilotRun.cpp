#include "game/debug/AutopilotRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/debug/Autopilot.h"
#include "game/enemies/EnemyController.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {

AutopilotRun& AutopilotRun::Attach(OverHandler onOver) {
    eng::GameObject& go = eng::GameObject::Create("AutopilotRun");
    eng::World::Current().DontDestroyOnLoad(go);
    AutopilotRun& run = go.AddComponent<AutopilotRun>();
    run.onOver = std::move(onOver);
    return run;
}

void AutopilotRun::Update() {
    const GameManager* manager = GameManager::Instance();
    if (finished || !manager || !manager->pController) return;
    if (manager->state() == GameManager::GameState::Over) return Finish(!manager->IsGameEnd);
    if (!pilot) {
        pilot = eng::Ref<Autopilot>(&gameObject().AddComponent<Autopilot>());
        eng::Log::Info("Autopilot: the level is built, taking the stick");
    }
    LogChange();
}

// A line whenever the autopilot changes its mind, so a run that goes nowhere shows where it stuck.
void AutopilotRun::LogChange() {
    const Autopilot* p = pilot.Get();
    if (!p) return;
    const AutopilotPlanner::Decision& d = p->LastDecision();
    if (d.intent == lastIntent && glm::distance(d.goal, lastGoal) < 0.5f) return;
    lastIntent = d.intent;
    lastGoal = d.goal;
    const GameManager* manager = GameManager::Instance();
    const PlayerController* player = manager ? manager->pController.Get() : nullptr;
    const EnemyController* enemy = manager ? manager->eController.Get() : nullptr;
    const glm::vec3 at = player ? player->transform().position() : glm::vec3(0.f);
    const glm::vec3 him = enemy ? enemy->transform().position() : glm::vec3(0.f);
    eng::Log::Info("Autopilot: {} towards ({:.1f}, {:.1f}) from ({:.1f}, {:.1f}), the enemy at ({:.1f}, {:.1f}), "
                   "at {:.1f} s",
                   AutopilotPlanner::Name(d.intent), d.goal.x, d.goal.z, at.x, at.z, him.x, him.z, eng::Time::time());
}

void AutopilotRun::Finish(bool won) {
    finished = true;
    // Disabling lifts the finger, so the stick is let go of before the popups come up.
    if (Autopilot* p = pilot.Get()) p->SetEnabled(false);
    eng::Log::Info("Autopilot: the game is over, the level was {}", won ? "won" : "lost");
    if (onOver) onOver(won);
}

}  // namespace game
