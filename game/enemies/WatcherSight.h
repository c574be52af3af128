#pragma once

namespace game {

class BaseAnimation;
class BaseStateMachine;

// What the security camera and the guard dog share about whom they may see: only the player, only
// out of hiding, and only while their current task lets them look.
[[nodiscard]] bool WatcherMaySeePlayer(const BaseStateMachine* machine, BaseAnimation* target);

}  // namespace game
