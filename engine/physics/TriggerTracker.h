#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Collider;
struct PhysicsScene;
struct ColliderEntry;

// Keeps the set of trigger contacts (a trigger and another collider, at least one of them on a
// Rigidbody, not both on the same one) and raises OnTriggerExit, then OnTriggerEnter, then
// OnTriggerStay after each physics step, each group in the order of the pair's registration
// serials. Both objects' components hear of it (and the body's object when the collider sits on a
// child), enabled or not, as long as the object is active and not being destroyed. A collider that
// is disabled or destroyed while inside raises its exits at once.
class TriggerTracker {
public:
    void Update(PhysicsScene& scene);
    // Ends every contact of the collider with this serial, raising the exits now.
    void Drop(uint64_t serial);

private:
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        uint64_t a = 0;
        uint64_t b = 0;
        Ref<Collider> first;
        Ref<Collider> second;
        [[nodiscard]] bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        [[nodiscard]] bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };

    void Gather(PhysicsScene& scene, ColliderEntry& trigger, std::vector<Pair>& out) const;
    [[nodiscard]] bool IsCurrent(const Pair& p) const;
    void Dispatch(Kind kind, const Pair& p);
    static void Raise(Kind kind, const Pair& p);
    static void RaiseOn(Kind kind, Collider& self, Collider& other);

    std::vector<Pair> current;       // sorted
    std::vector<Pair> pendingExits;  // contacts ended by a handler while a call was going out
    bool dispatching = false;
};

}  // namespace eng
