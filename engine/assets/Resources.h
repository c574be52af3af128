#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

// A Resources::LoadAsync in flight: done in a later frame's input phase.
class ResourceRequest {
public:
    [[nodiscard]] bool isDone() const { return done; }
    [[nodiscard]] float progress() const { return done ? 1.f : 0.f; }
    [[nodiscard]] GameObject* asset() const { return loaded.Get(); }
    template <typename T>
    [[nodiscard]] T* asset() const {
        GameObject* go = loaded.Get();
        return go ? go->GetComponent<T>() : nullptr;
    }

private:
    friend class Resources;
    std::string path;
    Ref<GameObject> loaded;
    bool done = false;
};

// Authored content by path under assets/Resources: "Managers/LevelManager" is
// assets/Resources/Managers/LevelManager.json, read once and cached. A prefab loads as a template
// object; data assets are prefabs whose root carries the data component, so Load<T> returns it.
class Resources {
public:
    static void SetAssetsRoot(const std::filesystem::path& assetsDir);
    [[nodiscard]] static const std::filesystem::path& AssetsRoot();

    [[nodiscard]] static GameObject* Load(const std::string& path);
    template <typename T>
    [[nodiscard]] static T* Load(const std::string& path) {
        GameObject* go = Load(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    [[nodiscard]] static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
    // The parsed JSON of any file under assets/ (a relative path with extension), cached; null and
    // an error in the log when it is missing or malformed.
    [[nodiscard]] static const nlohmann::json* LoadJson(const std::string& relativePath);

    // Finishes the async requests made before this frame; the App calls it once per frame.
    static void ProcessAsync();
    // Forgets every cached asset (their templates are destroyed with the world).
    static void UnloadAll();
    // Installs the scene source that reads assets/scenes/NAME.json.
    static void InstallSceneSource();
};

}  // namespace eng
