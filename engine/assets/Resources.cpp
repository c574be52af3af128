/*
 * Finds content by path and caches it in the current engine services. A prefab request tries the
 * template cache, then the parsed JSON, then the disk, so a template that was destroyed is rebuilt
 * without reading its file again. Async requests are only queued; ProcessAsync loads them on the
 * thread that calls it.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/assets/PrefabLoader.h"
#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// The current App's assets root, loaded files, prefab originals and pending async loads.
struct Cache {
    std::filesystem::path root = "assets";
    // LoadJson hands out pointers to these documents, which hold until UnloadAll.
    std::unordered_map<std::string, std::unique_ptr<nlohmann::json>> json;
    std::unordered_map<std::string, Ref<GameObject>> prefabs;
    std::vector<std::shared_ptr<ResourceRequest>> requests;
};

Cache& State() { return EngineServices::Current().Get<Cache>(); }

}  // namespace

void Resources::SetAssetsRoot(const std::filesystem::path& assetsDir) {
    // Cached entries are keyed by relative path, so they would answer for the old root if they
    // stayed.
    UnloadAll();
    State().root = assetsDir;
}

const std::filesystem::path& Resources::AssetsRoot() { return State().root; }

const nlohmann::json* Resources::LoadJson(const std::string& relativePath) {
    Cache& c = State();
    if (auto it = c.json.find(relativePath); it != c.json.end()) return it->second.get();
    const std::filesystem::path file = c.root / relativePath;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("{}: the file cannot be opened", file.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off; malformed text gives a discarded value instead.
    auto doc = std::make_unique<nlohmann::json>(nlohmann::json::parse(text.str(), nullptr, false));
    if (doc->is_discarded()) {
        Log::Error("{}: malformed JSON", file.string());
        return nullptr;
    }
    const nlohmann::json* out = doc.get();
    c.json.emplace(relativePath, std::move(doc));
    return out;
}

GameObject* Resources::Load(const std::string& path) {
    Cache& c = State();
    if (auto it = c.prefabs.find(path); it != c.prefabs.end()) {
        if (GameObject* go = it->second.Get()) return go;
        // The template is gone, so its entry must go too: the emplace below would not replace an
        // existing key.
        c.prefabs.erase(it);
    }
    const std::string relative = "Resources/" + path + ".json";
    const nlohmann::json* doc = LoadJson(relative);
    if (!doc) return nullptr;
    if (!World::CurrentOrNull()) {
        Log::Error("Resources.Load('{}') needs a world to build into", path);
        return nullptr;
    }
    GameObject* root = PrefabLoader::BuildTemplate(*doc, (c.root / relative).string());
    if (root) c.prefabs.emplace(path, Ref<GameObject>(root));
    return root;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    request->path = path;
    State().requests.push_back(request);
    return request;
}

void Resources::ProcessAsync() {
    // Taking the list out first means a request made during these loads waits for the next call
    // and does not disturb the loop.
    auto requests = std::move(State().requests);
    State().requests.clear();
    for (auto& r : requests) {
        r->loaded = Ref<GameObject>(Load(r->path));
        // A failed load is done as well, with a null asset.
        r->done = true;
    }
}

void Resources::UnloadAll() {
    Cache& c = State();
    c.json.clear();
    c.prefabs.clear();
    c.requests.clear();
}

void Resources::InstallSceneSource() {
    SceneManager::SetSceneSource([](const std::string& name) -> std::optional<std::function<void(Scene&)>> {
        const std::string relative = "scenes/" + name + ".json";
        // Testing for the file first keeps an unknown scene name from being logged as an error by
        // LoadJson.
        if (!std::filesystem::exists(State().root / relative)) return std::nullopt;
        const nlohmann::json* doc = LoadJson(relative);
        if (!doc) return std::nullopt;
        const std::string file = (State().root / relative).string();
        // The function holds a pointer into the JSON cache, so it has to run before UnloadAll or
        // SetAssetsRoot clears it.
        return [doc, file](Scene& scene) { PrefabLoader::BuildScene(*doc, file, scene); };
    });
}

}  // namespace eng
