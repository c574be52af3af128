/*
 * Clones an object tree in two passes. CopyTree first creates the objects and components,
 * recording each original and its counterpart in the map. Instantiate then runs the registered
 * field copiers over the collected pairs; by that time the whole tree is mapped, so a field on the
 * root can be remapped to a component on the last child. One BuildScope spans both passes.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {

struct Pair {
    const Component* original;
    Component* copy;
    const ComponentType* type;
};

GameObject& CopyTree(World& world, const GameObject& original, Transform* parent, CloneMap& map,
                     std::vector<Pair>& pairs) {
    GameObject& copy = world.CreateGameObject(original.name(), nullptr, parent);
    map.Add(&original, &copy);
    map.Add(&original.transform(), &copy.transform());
    copy.SetLayer(original.layer());
    copy.SetTag(original.tag());
    if (!original.activeSelf()) copy.SetActive(false);
    Transform& t = copy.transform();
    t.SetLocalPosition(original.transform().localPosition());
    t.SetLocalRotation(original.transform().localRotation());
    t.SetLocalScale(original.transform().localScale());
    for (const auto& c : original.Components()) {
        // CreateGameObject has already given the copy its Transform, whose local pose is set
        // above, so adding another here would duplicate it.
        if (dynamic_cast<const Transform*>(c.get()) || c->IsDestroyPending()) continue;
        const ComponentType* type = ComponentRegistry::Find(std::type_index(typeid(*c)));
        if (!type) {
            Log::Error("Instantiate: '{}' has a component of unregistered type {}; it is not copied", original.name(),
                       typeid(*c).name());
            continue;
        }
        Component& made = copy.AddComponent(type->create());
        if (!c->enabled()) made.SetEnabled(false);
        map.Add(c.get(), &made);
        pairs.push_back({c.get(), &made, type});
    }
    for (Transform* child : original.transform().Children())
        CopyTree(world, child->gameObject(), &copy.transform(), map, pairs);
    return copy;
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    World& world = World::Current();
    CloneMap map;
    std::vector<Pair> pairs;
    // Only a starting capacity: a root with 3 components reserves 12 entries, and a larger tree
    // still makes the vector grow.
    pairs.reserve(original.Components().size() * 4);
    World::BuildScope scope(world);
    GameObject& copy = CopyTree(world, original, parent, map, pairs);
    copy.SetName(original.name() + "(Clone)");
    // CopyTree copied the local pose, which is relative to the original's parent. Without a parent
    // the copy must take the world pose instead: an original at local x 1 under an unrotated,
    // unscaled parent at x 5 gives a copy at 6, not 1. Scale stays the local one.
    if (!parent) {
        copy.transform().SetPosition(original.transform().position());
        copy.transform().SetRotation(original.transform().rotation());
    }
    for (const Pair& p : pairs)
        for (const auto& field : p.type->Fields()) field.copy(*p.copy, *p.original, map);
    return copy;
}

GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    World& world = World::Current();
    // Opened before the inner call opens its own scope, so the position and rotation below are
    // still set inside a build scope.
    World::BuildScope scope(world);
    GameObject& copy = Instantiate(original, parent);
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(rotation);
    return copy;
}

}  // namespace eng
