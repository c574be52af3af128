#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/GhostEffect.h"

namespace game {

class PlayerController;

// Leaves the ghost trail behind a fast player: one copy every `cooldown` seconds while its
// condition holds (the player is steering), none while it does not; after a pause the first copy
// comes a whole cooldown later, so a tap of the stick leaves no trail. Added by the speed booster.
class GhostEffectUpdater : public eng::Component {
public:
    // Adds the trail's look to the same object and makes "the stick is pushed" the condition.
    void Init(PlayerController* player);
    // The condition itself (tests, or other steerers than the stick).
    void SetCondition(std::function<bool()> condition) { canGhost = std::move(condition); }
    [[nodiscard]] int GhostCount() const { return ghostCount; }

    void Awake() override { currentCooldown = cooldown; }
    void Update() override;

    float cooldown = 0.1f;

private:
    float currentCooldown = 0.f;
    int ghostCount = 0;
    eng::Ref<GhostEffect> ghost;
    std::function<bool()> canGhost;
};

}  // namespace game
