#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint.h"

namespace game {

class EnemyController;
class PlayerController;

// A hinged door. Its trigger volume switches the leaf's spring by who walks through: the player
// turns it on (the door swings shut behind him), the chasing enemy turns it off (he barges it open
// and it stays so). Once the player has been caught the spring goes off and, when someone stands in
// the doorway during the capture, the leaf is flung fully open and stops blocking.
class Door : public eng::Component {
public:
    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;
    [[nodiscard]] bool IsCatched() const { return isCatched; }

    eng::Ref<eng::Transform> doorTf;
    eng::Ref<eng::HingeJoint> joint;

private:
    void SetSpring(bool on);
    void FlingOpen();
    void OnPlayerHasBeenCaught(EnemyController* enemy, PlayerController* player);

    bool isCatched = false;
};

}  // namespace game
