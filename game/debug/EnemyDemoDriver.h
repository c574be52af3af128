#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/PrankObjective.h"
#include "game/player/PlayerController.h"

namespace game {

class EnemyController;

// Scripts the enemy demo round the enemy's own behaviour: it skips the level's intro, sets the Seen
// trap only once the Touch trap is repaired (so the two are sprung in that order), and brings the
// player out of hiding where the enemy will see him once both are repaired. It logs each step and
// keeps them in order; when the player has been beaten it calls onFinished.
class EnemyDemoDriver : public eng::Component {
public:
    // The run gives up after this much game time without the catch, and says where it stood.
    static constexpr float kTimeLimit = 60.f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // "sprung <target>", "repaired <target>", "caught", in the order they happened.
    [[nodiscard]] const std::vector<std::string>& Trace() const { return trace; }
    // True once the player has been beaten: the whole script ran.
    [[nodiscard]] bool Finished() const { return succeeded; }

    eng::Ref<PrankObjective> touchTrap;
    eng::Ref<PrankObjective> seenTrap;
    eng::Ref<PlayerController> player;
    std::function<void()> onFinished;

private:
    void Note(const std::string& step);
    void WatchRepair(PrankObjective* trap, bool& sprung, bool& repaired);
    void Finish(bool caughtHim);
    void OnEnemySurprise(EnemyController* enemy, PrankObjective* target);
    void OnPlayerHasBeenCaught(EnemyController* enemy, PlayerController* caught);
    void OnPlayerBeaten();

    std::vector<std::string> trace;
    bool skipped = false;
    bool touchSprung = false, touchRepaired = false, seenSprung = false, seenRepaired = false;
    bool done = false;
    bool succeeded = false;
};

}  // namespace game
