#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

namespace eng {

// A scene load in progress. Progress climbs to 0.9 once the scene's content is read and stays there
// until activation is allowed; activation builds the scene, and then isDone is true and progress 1.
class AsyncOperation {
public:
    [[nodiscard]] float progress() const { return progressValue; }
    [[nodiscard]] bool isDone() const { return done; }
    [[nodiscard]] bool failed() const { return failure; }
    bool allowSceneActivation = true;
    std::function<void(AsyncOperation&)> completed;

private:
    friend class SceneManager;
    std::string sceneName;
    std::function<void(Scene&)> build;
    float progressValue = 0.f;
    bool prepared = false;
    bool done = false;
    bool failure = false;
};

// Scenes by name. A load replaces the active scene (its objects are destroyed, the
// DontDestroyOnLoad scene survives). Loads run in the App's load phase at the start of a later
// frame, never inside the call. The content comes from a SceneSource the assets layer installs.
// Source, pending loads and signals belong to the current App.
class SceneManager {
public:
    // Reads a scene's content and returns the function that builds its objects into the new scene,
    // or none when no such scene exists.
    using SceneSource = std::function<std::optional<std::function<void(Scene&)>>(const std::string& name)>;

    static void SetSceneSource(SceneSource source);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    [[nodiscard]] static Scene& GetActiveScene();
    [[nodiscard]] static Scene* GetSceneByName(const std::string& name);

    // Runs the pending loads; the App calls it once per frame.
    static void ProcessLoads();
    // Drops pending loads (a world is being torn down).
    static void Reset();

    [[nodiscard]] static Signal<Scene&>& sceneLoaded();
    [[nodiscard]] static Signal<const std::string&>& sceneUnloaded();

private:
    static void Activate(AsyncOperation& op);
    static bool Prepare(AsyncOperation& op);
};

}  // namespace eng
