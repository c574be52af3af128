/*
 * Drives a scripted run by listening to game events and polling two traps once a frame. A surprise
 * event marks a trap as sprung; Update then waits for that trap to return to None. The touch
 * trap's repair arms the seen trap, and the seen trap's repair makes the player visible. The run
 * ends through Finish, reached from the beaten event or from the time limit, and the done flag
 * lets only the first of them count.
 */
#include "game/debug/EnemyDemoDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/play/GameEventsSystem.h"

namespace game {

void EnemyDemoDriver::Start() {
    GameEventsSystem::OnEnemySurprise.AddListener(this, &EnemyDemoDriver::OnEnemySurprise);
    GameEventsSystem::OnPlayerHasBeenCaught.AddListener(this, &EnemyDemoDriver::OnPlayerHasBeenCaught);
    GameEventsSystem::OnPlayerBeaten.AddListener(this, &EnemyDemoDriver::OnPlayerBeaten);
}

void EnemyDemoDriver::OnDestroy() {
    // The events hold this object's address, so each listener added in Start is taken back here;
    // an event raised later would otherwise call into a destroyed driver.
    GameEventsSystem::OnEnemySurprise.RemoveListener(this, &EnemyDemoDriver::OnEnemySurprise);
    GameEventsSystem::OnPlayerHasBeenCaught.RemoveListener(this, &EnemyDemoDriver::OnPlayerHasBeenCaught);
    GameEventsSystem::OnPlayerBeaten.RemoveListener(this, &EnemyDemoDriver::OnPlayerBeaten);
}

// The game manager has started its intro by now; the demo goes straight to play.
void EnemyDemoDriver::Update() {
    if (done) return;
    if (!skipped) {
        skipped = true;
        GameEventsSystem::OnSkipAnim.Invoke();
    }
    WatchRepair(touchTrap.Get(), touchSprung, touchRepaired);
    WatchRepair(seenTrap.Get(), seenSprung, seenRepaired);
    if (eng::Time::time() > kTimeLimit) {
        eng::Log::Error("Enemy demo: no catch after {:.0f} s; it got as far as {} step(s)", kTimeLimit, trace.size());
        Finish(false);
    }
}

// A sprung trap is repaired when the enemy has put it back to rest; the next act of the script
// follows at once.
void EnemyDemoDriver::WatchRepair(PrankObjective* trap, bool& sprung, bool& repaired) {
    // None alone proves nothing, because a trap that was never sprung can be in that state too.
    // The sprung flag has to come first, and the repaired flag keeps the step from running again
    // on later frames.
    if (!trap || !sprung || repaired || trap->State() != PrankObjectiveState::None) return;
    repaired = true;
    Note("repaired " + trap->gameObject().name());
    if (trap == touchTrap.Get()) {
        if (PrankObjective* seen = seenTrap.Get()) {
            seen->Setup();
            seen->SetState(PrankObjectiveState::Ready);
        }
    } else if (PlayerController* p = player.Get()) {
        p->IsHideInvis = false;
    }
}

void EnemyDemoDriver::OnEnemySurprise(EnemyController* /*enemy*/, PrankObjective* target) {
    if (!target) return;
    // Traps are matched by address. A target that is neither of the two sets no flag but still
    // gets its entry in the trace.
    if (target == touchTrap.Get()) touchSprung = true;
    if (target == seenTrap.Get()) seenSprung = true;
    Note("sprung " + target->gameObject().name());
}

void EnemyDemoDriver::OnPlayerHasBeenCaught(EnemyController* /*enemy*/, PlayerController* /*caught*/) { Note("caught"); }

void EnemyDemoDriver::OnPlayerBeaten() { Finish(true); }

void EnemyDemoDriver::Note(const std::string& step) {
    trace.push_back(step);
    eng::Log::Info("Enemy demo: {} ({:.1f} s)", step, eng::Time::time());
}

void EnemyDemoDriver::Finish(bool caughtHim) {
    // A second call changes nothing: if the player is beaten after the time limit has passed, the
    // run stays failed and onFinished is not called again.
    if (done) return;
    done = true;
    succeeded = caughtHim;
    if (caughtHim) eng::Log::Info("Enemy demo: done, the player was caught and beaten");
    if (onFinished) onFinished();
}

}  // namespace game
