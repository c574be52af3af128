/*
 * Checks the top level of a prefab or scene document, then has a TreeBuilder create the whole tree
 * before it loads any component fields. That order lets a field refer to an object further down
 * the file.
 */
#include "engine/assets/PrefabLoader.h"

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"

namespace eng {

using nlohmann::json;

GameObject* PrefabLoader::BuildTemplate(const json& doc, const std::string& file) {
    if (!doc.is_object() || !doc.contains("root")) {
        Log::Error("{}: /: a prefab needs a \"root\" object", file);
        return nullptr;
    }
    TreeBuilder builder(file, true);
    GameObject* root = builder.Node(*builder.Document(doc, "root"), "/root", nullptr, nullptr);
    builder.LoadFields();
    return root;
}

bool PrefabLoader::BuildScene(const json& doc, const std::string& file, Scene& scene) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        Log::Error("{}: /: a scene needs an \"objects\" list", file);
        return false;
    }
    TreeBuilder builder(file, false);
    const json& objects = *builder.Document(doc, "objects");
    // A root that cannot be built is skipped, and the scene still counts as built.
    for (size_t i = 0; i < objects.size(); ++i)
        builder.Node(objects[i], "/objects/" + std::to_string(i), nullptr, &scene);
    builder.LoadFields();
    return true;
}

}  // namespace eng
