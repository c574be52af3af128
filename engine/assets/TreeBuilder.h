#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

// Builds the objects of one prefab or scene file (PrefabLoader's worker; the format is described in
// PrefabLoader.h and assets/README.md). One pass creates every object, prefab instance and component,
// so every id and every path into an instance is known; LoadFields then reads the component fields,
// whose references may point anywhere in the file. Every mistake is logged with the file and JSON
// path and that part skipped.
class TreeBuilder {
public:
    TreeBuilder(std::string file, bool asTemplate);

    // Takes the document's own keys: its format marker and `treeKey` ("root" or "objects"), which it
    // returns (null when missing); any other key is reported.
    const nlohmann::json* Document(const nlohmann::json& doc, const char* treeKey);
    GameObject* Node(const nlohmann::json& node, const std::string& path, Transform* parent, Scene* scene);
    void LoadFields();

private:
    struct PendingFields {
        Component* component;
        const ComponentType* type;
        const nlohmann::json* fields;
        std::string path;
    };

    GameObject& Create(const std::string& name, Transform* parent, Scene* scene);
    GameObject* Plain(ContentFields& f, Transform* parent, Scene* scene);
    GameObject* Instance(ContentFields& f, Transform* parent, Scene* scene);
    void Id(ContentFields& f, GameObject& go);
    void Common(ContentFields& f, GameObject& go);
    void Additions(ContentFields& f, GameObject& go, Scene* scene);
    void Components(const nlohmann::json& list, const std::string& path, GameObject& go);
    void AddComponent(const nlohmann::json& entry, const std::string& path, GameObject& go);
    void Children(const nlohmann::json& list, const std::string& path, GameObject& go, Scene* scene);
    void Overrides(const nlohmann::json& list, const std::string& path, GameObject& instance, Scene* scene);
    void Override(const nlohmann::json& entry, const std::string& path, GameObject& instance, Scene* scene);
    void Modify(const nlohmann::json& entry, const std::string& path, GameObject& target);
    void Enabled(ContentFields& f, Component& c);
    [[nodiscard]] GameObject* Resolve(const std::string& reference) const;
    void Fail(const std::string& path, const std::string& message) const;

    std::string file;
    bool templates;
    ContentFields::Report report;
    std::unordered_map<std::string, Ref<GameObject>> ids;
    std::vector<PendingFields> pending;
};

}  // namespace eng
