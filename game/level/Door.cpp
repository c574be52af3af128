/*
 * Switches a hinge spring from trigger contacts and from the capture event. Colliders that enter
 * are sorted by layer and by component, and the enemy's state decides whether he counts. A contact
 * that lasts while he is in CatchedPlayer also turns the leaf to a joint limit and disables its
 * collider. The capture listener needs no contact, so doors away from the scene lose their spring
 * as well.
 */
#include "game/level/Door.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/EnemyController.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {
bool OnLayer(const eng::Collider& c, int mask) {
    return eng::LayerMask(static_cast<uint32_t>(mask)).Contains(c.gameObject().layer());
}
}  // namespace

void Door::Awake() { GameEventsSystem::OnPlayerHasBeenCaught.AddListener(this, &Door::OnPlayerHasBeenCaught); }

void Door::SetSpring(bool on) {
    if (eng::HingeJoint* j = joint.Get()) j->useSpring = on;
}

void Door::OnTriggerEnter(eng::Collider& other) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const auto* enemy = other.gameObject().GetComponent<EnemyController>();
    // An enemy in another state, walking his usual round for instance, leaves the spring as he
    // finds it.
    if (OnLayer(other, gm->enemyLayer) && enemy && enemy->State == EnemyController::EnemyState::SeekPlayer)
        SetSpring(false);
    if (OnLayer(other, gm->playerLayer) && other.gameObject().GetComponent<PlayerController>()) SetSpring(true);
}

void Door::OnTriggerStay(eng::Collider& other) {
    const GameManager* gm = GameManager::Instance();
    // This can run many times during one contact, so isCatched lets the fling happen once.
    if (!gm || isCatched || !OnLayer(other, gm->enemyLayer | gm->playerLayer)) return;
    const EnemyController* enemy = gm->eController.Get();
    if (!enemy || enemy->State != EnemyController::EnemyState::CatchedPlayer) return;
    isCatched = true;
    SetSpring(false);
    FlingOpen();
}

// Out of the way of the capture scene: to whichever limit the leaf already leans towards.
void Door::FlingOpen() {
    eng::Transform* leaf = doorTf.Get();
    const eng::HingeJoint* j = joint.Get();
    if (!leaf || !j) return;
    if (auto* c = leaf->gameObject().GetComponent<eng::Collider>()) c->SetEnabled(false);
    glm::vec3 euler = leaf->localEulerAngles();
    // With limits of -90 and 90, an angle of 10 gives 90; -10 gives -90, and so does exactly 0.
    euler.y = j->angle() > 0.f ? j->limits.max : j->limits.min;
    leaf->SetLocalEulerAngles(euler);
}

void Door::OnPlayerHasBeenCaught(EnemyController* /*enemy*/, PlayerController* /*player*/) { SetSpring(false); }

}  // namespace game
