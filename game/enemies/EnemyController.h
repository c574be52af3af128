#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/characters/BaseStateMachine.h"

namespace game {

// The prank victim. So far the AI character base and the members the game manager calls; the
// schedule, sight reactions and rage come with the enemy itself.
class EnemyController : public BaseBotAnimation {
public:
    // What the enemy is doing, coarsely; doors and hiding places read it.
    enum class EnemyState : int32_t { None = 0, DoingTask = 1, CatchedPlayer = 2, SeekPlayer = 3 };

    // Starts the rage search for `duration` seconds. Not yet written: the search is one of the
    // enemy's tasks and arrives with them; until then the call is accepted and does nothing.
    virtual void SeekPlayer(float duration);
    // Runs the character's task machine (end of the warm-up); nothing when none is set.
    virtual void RunStateMachine();
    // A player hiding in a hiding place or by invisibility is never seen.
    [[nodiscard]] bool CanDetectCharacter(BaseAnimation* target) override;

    EnemyState State = EnemyState::None;

    // Why the enemy is angry now; the end-of-level analytics read it.
    enum class AngryType : int32_t { None = 0, Dog = 1, Camera = 2, Rage = 3 };

    // The alarm of a security camera or the guard dog: run to the first reachable of
    // `destinations`, then, when `stayDuration` > 0, stand there angry that long (the stay adds 30
    // to the anger score). Not yet written: the run and the stay are enemy tasks and arrive with
    // them; until then the call is accepted and does nothing. Overridable so watchers can be tested
    // against a recording enemy.
    virtual void RunToPostion(const std::vector<eng::Ref<eng::Transform>>& destinations, float stayDuration);
    void SetAngry(AngryType t) { currentAngry = t; }

    AngryType currentAngry = AngryType::None;
};

}  // namespace game
