#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/characters/BaseStateMachine.h"
#include "game/enemies/EnemyTask.h"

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
    using BaseBotAnimation::Init;
    // Takes the level's schedule (the level layout's Init). Not yet written: accepted and ignored
    // until the schedule arrives with the enemy.
    virtual void Init(const std::vector<std::shared_ptr<EnemyTask>>& tasks, bool isPreview);
    // A player hiding in a hiding place or by invisibility is never seen.
    [[nodiscard]] bool CanDetectCharacter(BaseAnimation* target) override;

    EnemyState State = EnemyState::None;
};

}  // namespace game
