#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace eng {

// Copies an object tree (a live object or a loaded prefab template). Every registered component is
// copied field by field; references into the copied tree are remapped to the copy, references out of
// it are kept. The copy's root is named "<name>(Clone)" and is awoken once the whole copy exists.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

// Copies the object a component is on and returns the matching component of the copy.
template <typename T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    const GameObject& source = original.gameObject();
    size_t index = 0;
    while (source.Components()[index].get() != &original) ++index;
    GameObject& copy = Instantiate(source, parent);
    return static_cast<T&>(*copy.Components().at(index));
}

}  // namespace eng
