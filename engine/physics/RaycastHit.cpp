/*
 * Follows the hit's collider reference to its body, yielding null once that reference is empty.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace eng {

Rigidbody* RaycastHit::rigidbody() const {
    const Collider* c = collider.Get();
    return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace eng
