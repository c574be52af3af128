/*
 * Forwards creation, activation and component attachment to the current World, while the layer
 * range check and the scene lookup are done here.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(std::string name) : objectName(std::move(name)) {}

GameObject& GameObject::Create(std::string name) { return World::Current().CreateGameObject(std::move(name)); }

void GameObject::SetActive(bool active) { World::Current().SetActive(*this, active); }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A game object layer must be in [0, 31], got {} for '{}'", layer, objectName);
        return;
    }
    layerIndex = layer;
}

// Reads rootScene from the top of the hierarchy, so a child reports its root's scene whatever its
// own rootScene holds.
Scene* GameObject::scene() const {
    const Transform& root = const_cast<Transform*>(transformComponent)->root();
    return root.gameObject().rootScene;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    return World::Current().Attach(*this, std::move(component));
}

}  // namespace eng
