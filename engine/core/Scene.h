#pragma once
#include <string>
#include <vector>

namespace eng {

class GameObject;

// A loaded scene: a name and its root objects in order. Scenes are owned by the World; the one
// named "DontDestroyOnLoad" holds the objects that survive loads.
class Scene {
public:
    explicit Scene(std::string name, int handle) : sceneName(std::move(name)), sceneHandle(handle) {}

    [[nodiscard]] const std::string& name() const { return sceneName; }
    [[nodiscard]] int handle() const { return sceneHandle; }
    [[nodiscard]] bool isLoaded() const { return loaded; }
    [[nodiscard]] const std::vector<GameObject*>& GetRootGameObjects() const { return roots; }
    [[nodiscard]] int rootCount() const { return static_cast<int>(roots.size()); }

private:
    friend class World;
    std::string sceneName;
    int sceneHandle;
    bool loaded = true;
    std::vector<GameObject*> roots;
};

}  // namespace eng
