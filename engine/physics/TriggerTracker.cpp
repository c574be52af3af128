/*
 * Finds which colliders overlap each trigger and turns the changes since the last update into
 * enter, stay and exit calls. Update gathers overlaps as pairs ordered by serial, compares them
 * with the stored sorted set, replaces that set and only then calls handlers. Drop removes a
 * collider's contacts from the same set; during dispatch it queues their exits, and otherwise it
 * raises them at once. Both sides of a pair are told, and references are resolved again between
 * calls because a handler may destroy what the next call needs.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsScene.h"

namespace eng {
namespace {

// Collects the colliders a trigger's shape overlaps right now.
class TriggerContacts final : public btCollisionWorld::ContactResultCallback {
public:
    TriggerContacts(const PhysicsScene& s, const ColliderEntry& t) : scene(s), trigger(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* owner = static_cast<const ProxyOwner*>(obj->getUserPointer());
        // Objects without an owner record cannot be mapped back to a collider, and the trigger
        // must not meet itself.
        if (!owner || obj == trigger.object.get()) return false;
        // A trigger with no body only cares about things that have one.
        if (!trigger.attached && owner->collider && !owner->collider->attached) return false;
        return scene.LayersCollide(trigger.collider->gameObject().layer(), PhysicsScene::LayerOf(*owner));
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet can report points that are close but still apart; a positive distance is a gap,
        // not an overlap.
        if (cp.getDistance() > 0.f) return 0.f;
        // The trigger may arrive as either argument, so the other side and its child index are
        // picked by comparing objects.
        const bool selfFirst = w0->getCollisionObject() == trigger.object.get();
        const btCollisionObjectWrapper* other = selfFirst ? w1 : w0;
        const int childIndex = selfFirst ? index1 : index0;
        const auto* owner = static_cast<const ProxyOwner*>(other->getCollisionObject()->getUserPointer());
        if (!owner) return 0.f;
        ColliderEntry* hit = owner->collider;
        // A body is one collision object made of several colliders, and the child index selects
        // the part that was touched. An index outside the parts is ignored.
        if (owner->body) {
            const auto& parts = owner->body->parts;
            if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return 0.f;
            hit = parts[static_cast<size_t>(childIndex)];
        }
        // One overlap can produce several contact points, but each collider is listed once.
        if (hit && std::find(found.begin(), found.end(), hit) == found.end()) found.push_back(hit);
        return 0.f;
    }

    std::vector<ColliderEntry*> found;

private:
    const PhysicsScene& scene;
    const ColliderEntry& trigger;
};

// A trigger with no body only meets what has one: the few bodies and colliders on bodies are
// tested against it one by one instead of walking every piece of furniture round it.
void TestAgainstMovers(PhysicsScene& scene, ColliderEntry& trigger, TriggerContacts& contacts) {
    // Needs a trigger that is in the broadphase, since its stored box is read here; Gather checks
    // this before choosing this path.
    const btBroadphaseProxy* self = trigger.object->getBroadphaseHandle();
    const auto test = [&](btCollisionObject* other) {
        const btBroadphaseProxy* proxy = other->getBroadphaseHandle();
        // The cheap box test comes first, so the exact shape test runs only for movers whose
        // bounds touch the trigger's.
        if (!proxy || !TestAabbAgainstAabb2(self->m_aabbMin, self->m_aabbMax, proxy->m_aabbMin, proxy->m_aabbMax)) return;
        if (contacts.needsCollision(const_cast<btBroadphaseProxy*>(proxy)))
            scene.world.contactPairTest(trigger.object.get(), other, contacts);
    };
    for (auto& b : scene.bodies)
        if (b->body) test(b->body.get());
    for (ColliderEntry* mover : scene.movers)
        if (mover->object) test(mover->object.get());
}

}  // namespace

void TriggerTracker::Gather(PhysicsScene& scene, ColliderEntry& trigger, std::vector<Pair>& out) const {
    TriggerContacts contacts(scene, trigger);
    // A trigger on a body can meet static colliders too, so it needs the full world query. One
    // without a broadphase entry also takes this path, as it has no stored box to compare.
    if (trigger.attached || !trigger.object->getBroadphaseHandle())
        scene.world.contactTest(trigger.object.get(), contacts);
    else
        TestAgainstMovers(scene, trigger, contacts);
    for (ColliderEntry* other : contacts.found) {
        if (!trigger.attached && !other->attached) continue;
        // Colliders on the same body are parts of one thing and do not trigger each other.
        if (trigger.attached && trigger.attached == other->attached) continue;
        Pair p;
        // The lower serial goes first whichever side is the trigger: triggers 7 and 3 that find
        // each other both yield (3, 7), which Update then reduces to one pair.
        const bool triggerFirst = trigger.serial < other->serial;
        p.a = triggerFirst ? trigger.serial : other->serial;
        p.b = triggerFirst ? other->serial : trigger.serial;
        p.first = triggerFirst ? trigger.ref : other->ref;
        p.second = triggerFirst ? other->ref : trigger.ref;
        out.push_back(p);
    }
}

void TriggerTracker::Update(PhysicsScene& scene) {
    std::vector<Pair> found;
    for (const auto& e : scene.colliders)
        if (e->isTrigger && e->object && !e->degenerate) Gather(scene, *e, found);
    // Sorting serves the duplicate removal, the set operations below and the binary search in
    // IsCurrent. With (1, 2) and (1, 3) stored and (1, 3) and (1, 4) found, (1, 2) exits, (1, 4)
    // enters and (1, 3) stays.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());

    std::vector<Pair> exits, enters, stays;
    std::set_difference(current.begin(), current.end(), found.begin(), found.end(), std::back_inserter(exits));
    std::set_difference(found.begin(), found.end(), current.begin(), current.end(), std::back_inserter(enters));
    std::set_intersection(found.begin(), found.end(), current.begin(), current.end(), std::back_inserter(stays));
    // Stored before any handler runs, so that Drop edits the new set and IsCurrent sees its
    // removals.
    current = std::move(found);

    // Handlers may disable colliders, which ends their contacts: a call that has begun reaches both
    // sides before the exits it caused, and later calls for an ended contact are skipped.
    dispatching = true;
    // Exits skip the IsCurrent check because their pairs have already left the set.
    for (const Pair& p : exits) Dispatch(Kind::Exit, p);
    for (const Pair& p : enters)
        if (IsCurrent(p)) Dispatch(Kind::Enter, p);
    for (const Pair& p : stays)
        if (IsCurrent(p)) Dispatch(Kind::Stay, p);
    dispatching = false;
}

void TriggerTracker::Dispatch(Kind kind, const Pair& p) {
    Raise(kind, p);
    while (!pendingExits.empty()) {
        // Copied and removed before raising, because the handler may drop more colliders and grow
        // this queue; the loop runs until those exits are delivered too.
        const Pair next = pendingExits.front();
        pendingExits.erase(pendingExits.begin());
        Raise(Kind::Exit, next);
    }
}

void TriggerTracker::Drop(uint64_t serial) {
    std::vector<Pair> ended;
    for (const Pair& p : current)
        if (p.a == serial || p.b == serial) ended.push_back(p);
    if (ended.empty()) return;
    // Erasing keeps the remaining pairs in order, and it happens before any exit is raised, so
    // handlers already see the contact as ended.
    std::erase_if(current, [serial](const Pair& p) { return p.a == serial || p.b == serial; });
    if (dispatching) {
        pendingExits.insert(pendingExits.end(), ended.begin(), ended.end());
        return;
    }
    for (const Pair& p : ended) Raise(Kind::Exit, p);
}

bool TriggerTracker::IsCurrent(const Pair& p) const {
    return std::binary_search(current.begin(), current.end(), p);
}

void TriggerTracker::Raise(Kind kind, const Pair& p) {
    Collider* a = p.first.Get();
    Collider* b = p.second.Get();
    if (!a || !b) return;
    RaiseOn(kind, *a, *b);
    // The first side's handlers may have destroyed either collider, so both are looked up again.
    if (p.first.Get() && p.second.Get()) RaiseOn(kind, *b, *a);
}

void TriggerTracker::RaiseOn(Kind kind, Collider& self, Collider& other) {
    const Ref<Collider> otherRef(other);
    std::vector<GameObject*> targets{&self.gameObject()};
    // A collider on a child object also notifies the object holding its body; when both are the
    // same object, it is told only once.
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        targets.push_back(&rb->gameObject());
    for (GameObject* go : targets) {
        if (!go->activeInHierarchy() || go->IsDestroyPending()) continue;
        // Handlers may add or remove components, so the loop walks a copy made of references and
        // skips those that have gone.
        std::vector<Ref<Component>> listeners;
        for (const auto& c : go->Components()) listeners.emplace_back(c.get());
        for (const Ref<Component>& r : listeners) {
            Component* c = r.Get();
            if (!c || c->IsDestroyPending() || !c->IsAwake()) continue;
            Collider* o = otherRef.Get();
            // Once the other collider is gone there is nothing left to pass on, so the remaining
            // listeners are not called.
            if (!o) return;
            switch (kind) {
                case Kind::Enter: c->OnTriggerEnter(*o); break;
                case Kind::Stay: c->OnTriggerStay(*o); break;
                case Kind::Exit: c->OnTriggerExit(*o); break;
            }
        }
    }
}

}  // namespace eng
