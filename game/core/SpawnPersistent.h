#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"

namespace game {

// A copy of the prefab at `resourcePath`, kept across scene loads, and its component T: how the
// managers that live for the whole run come into being. None when the prefab is missing.
template <typename T>
[[nodiscard]] T* SpawnPersistent(const std::string& resourcePath) {
    const eng::GameObject* prefab = eng::Resources::Load(resourcePath);
    if (!prefab) return nullptr;
    eng::GameObject& copy = eng::Instantiate(*prefab);
    eng::DontDestroyOnLoad(copy);
    return copy.GetComponent<T>();
}

}  // namespace game
