/*
 * Answers a component's queries through its owner, the World and the type registry. The transform
 * and name calls need an owner already set; isActiveAndEnabled is false without one.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Transform& Component::transform() const { return owner->transform(); }

const std::string& Component::name() const { return owner->name(); }

void Component::SetEnabled(bool enable) { World::Current().SetEnabled(*this, enable); }

bool Component::isActiveAndEnabled() const { return enabledSelf && owner && owner->activeInHierarchy(); }

std::string_view Component::TypeName() const {
    // typeid of the dereferenced object gives the most derived type.
    const ComponentType* type = ComponentRegistry::Find(typeid(*this));
    return type ? std::string_view(type->name) : std::string_view();
}

}  // namespace eng
