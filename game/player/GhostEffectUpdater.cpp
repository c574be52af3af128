/*
 * Counts a cooldown down while the condition holds and spawns a ghost copy when it runs out. Init
 * supplies both the look and the condition; without a look nothing is spawned or counted.
 */
#include "game/player/GhostEffectUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Joystick.h"
#include "game/player/PlayerInput.h"

namespace game {

void GhostEffectUpdater::Init(PlayerController* /*player*/) {
    GhostEffect* look = GetComponent<GhostEffect>();
    if (!look) look = &gameObject().AddComponent<GhostEffect>();
    ghost = eng::Ref<GhostEffect>(look);
    canGhost = [] {
        const PlayerInput* input = PlayerInput::Instance();
        const eng::Joystick* stick = input ? input->joystickMovement.Get() : nullptr;
        return stick && stick->Direction() != glm::vec2(0.f);
    };
}

void GhostEffectUpdater::Update() {
    if (!canGhost || !canGhost()) {
        currentCooldown = cooldown;
        return;
    }
    currentCooldown -= eng::Time::deltaTime();
    if (currentCooldown > 0.f) return;
    // Refilled in full, so one long frame yields one copy, not several.
    currentCooldown = cooldown;
    if (GhostEffect* look = ghost.Get()) {
        look->Spawn();
        ++ghostCount;
    }
}

}  // namespace game
