/*
 * Turns parsed prefab and scene JSON into live objects. Both entry points check the document's
 * outer shape, then run a TreeBuilder in two steps: Node walks the tree, creating objects and
 * components and recording ids, and LoadFields then fills in component fields. Fields must wait
 * because they may refer by id to an object that comes later in the document. A bad entry is
 * logged with its path and left out, while the rest still loads.
 */
#include "engine/assets/PrefabLoader.h"

#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {

using nlohmann::json;

// A component whose fields wait for the second pass. `fields` points into the caller's JSON
// document, which must stay alive and unchanged until LoadFields has run; `path` is kept for error
// messages.
struct PendingFields {
    Component* component;
    const ComponentType* type;
    const json* fields;
    std::string path;
};

// One pass creates every object and component (so ids are known), a second loads the fields.
class TreeBuilder {
public:
    TreeBuilder(std::string fileName, bool asTemplate) : file(std::move(fileName)), templates(asTemplate) {}

    // Creates one object with its subtree, or returns null when the node is not an object or its
    // prefab cannot be had. A bad or duplicate id is logged but the object stays; with duplicates,
    // the first object keeps the id.
    GameObject* Node(const json& node, const std::string& path, Transform* parent, Scene* scene) {
        if (!node.is_object()) return Fail(path, "expected an object node"), nullptr;
        GameObject* go = node.contains("prefab") ? PrefabCopy(node, path, parent, scene) : Plain(node, path, parent, scene);
        if (!go) return nullptr;
        if (node.contains("id")) {
            if (!node["id"].is_number_integer())
                Fail(path + "/id", "expected an integer");
            else if (!ids.emplace(node["id"].get<int>(), go).second)
                Fail(path + "/id", "duplicate id " + std::to_string(node["id"].get<int>()));
        }
        return go;
    }

    // Call once, after every Node call, so that ids are complete. An unknown id resolves to null.
    // Each field is loaded on its own, so one failure does not stop its neighbours.
    void LoadFields() {
        LoadContext ctx;
        ctx.byId = [this](int id) -> GameObject* {
            auto it = ids.find(id);
            return it == ids.end() ? nullptr : it->second.Get();
        };
        ctx.byAsset = [](const std::string& asset) { return Resources::Load(asset); };
        for (const auto& p : pending) {
            if (!p.fields->is_object()) {
                Fail(p.path, "expected an object of fields");
                continue;
            }
            for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
                const FieldInfo<Component>* field = p.type->FindField(it.key());
                const std::string fieldPath = p.path + "/" + it.key();
                if (!field) {
                    Fail(fieldPath, "unknown field of " + p.type->name);
                    continue;
                }
                std::string error;
                // Set anew for each field because it captures fieldPath by reference, and that
                // string lives for one iteration only.
                ctx.skipEntry = [this, &fieldPath](const std::string& where, const std::string& why) {
                    Fail(fieldPath, where + ": " + why + " (entry left out)");
                };
                if (!field->load(it.value(), *p.component, ctx, error)) Fail(fieldPath, error);
            }
        }
    }

private:
    // A parent takes precedence: a child is created under it and `scene` is ignored. Only roots
    // choose between a template and an object in the scene.
    GameObject& Create(const std::string& name, Transform* parent, Scene* scene) {
        World& world = World::Current();
        if (parent) return world.CreateGameObject(name, nullptr, parent);
        return templates ? world.CreateTemplate(name) : world.CreateGameObject(name, scene);
    }

    GameObject* Plain(const json& node, const std::string& path, Transform* parent, Scene* scene) {
        std::string name = "GameObject";
        if (node.contains("name")) {
            if (node["name"].is_string())
                name = node["name"].get<std::string>();
            else
                Fail(path + "/name", "expected a text");
        }
        GameObject& go = Create(name, parent, scene);
        Common(node, path, go);
        if (node.contains("components")) Components(node["components"], path + "/components", go);
        if (node.contains("children")) {
            const json& children = node["children"];
            if (!children.is_array()) {
                Fail(path + "/children", "expected a list");
            } else {
                for (size_t i = 0; i < children.size(); ++i)
                    Node(children[i], path + "/children/" + std::to_string(i), &go.transform(), scene);
            }
        }
        return &go;
    }

    // Such a node is a copy of another asset with its own name, transform, layer, tag and active
    // state laid over it; "components" and "children" beside "prefab" are not read.
    GameObject* PrefabCopy(const json& node, const std::string& path, Transform* parent, Scene* scene) {
        if (!node["prefab"].is_string()) return Fail(path + "/prefab", "expected a resource path"), nullptr;
        const std::string asset = node["prefab"].get<std::string>();
        GameObject* original = Resources::Load(asset);
        if (!original) return Fail(path + "/prefab", "missing prefab '" + asset + "'"), nullptr;
        GameObject& go = Instantiate(*original, parent);
        // Only a root needs moving, since a child belongs to its parent's hierarchy.
        if (!parent && scene && go.scene() != scene) World::Current().MoveGameObjectToScene(go, *scene);
        go.SetName(original->name());
        if (node.contains("name") && node["name"].is_string()) go.SetName(node["name"].get<std::string>());
        Common(node, path, go);
        return &go;
    }

    // Applies the settings shared by plain and prefab nodes. A missing or invalid key leaves the
    // object's present value, which for a copy is the one it got from its prefab. Plain calls this
    // before adding components and children, so an inactive node is already inactive when they
    // arrive.
    void Common(const json& node, const std::string& path, GameObject& go) {
        std::string error;
        LoadContext none;
        auto vec3 = [&](const char* key, auto apply) {
            if (!node.contains(key)) return;
            glm::vec3 v;
            if (FieldCodec<glm::vec3>::Load(node[key], v, none, error))
                apply(v);
            else
                Fail(path + "/" + key, error);
        };
        vec3("position", [&](glm::vec3 v) { go.transform().SetLocalPosition(v); });
        vec3("rotation", [&](glm::vec3 v) { go.transform().SetLocalEulerAngles(v); });
        vec3("scale", [&](glm::vec3 v) { go.transform().SetLocalScale(v); });
        if (node.contains("layer")) {
            if (node["layer"].is_number_integer() && node["layer"].get<int>() >= 0 && node["layer"].get<int>() <= 31)
                go.SetLayer(node["layer"].get<int>());
            else
                Fail(path + "/layer", "expected an integer in [0, 31]");
        }
        if (node.contains("tag")) {
            if (node["tag"].is_string())
                go.SetTag(node["tag"].get<std::string>());
            else
                Fail(path + "/tag", "expected a text");
        }
        if (node.contains("active")) {
            if (node["active"].is_boolean())
                go.SetActive(node["active"].get<bool>());
            else
                Fail(path + "/active", "expected a boolean");
        }
    }

    // Entries that are malformed or of an unknown type are skipped, but paths keep the position in
    // the list: after a bad entry 0, the next is still "/components/1". "enabled" takes effect
    // here, before the fields are loaded.
    void Components(const json& list, const std::string& path, GameObject& go) {
        if (!list.is_array()) return Fail(path, "expected a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& c = list[i];
            const std::string cpath = path + "/" + std::to_string(i);
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Fail(cpath, "expected {\"type\": name, ...}");
                continue;
            }
            const std::string typeName = c["type"].get<std::string>();
            const ComponentType* type = ComponentRegistry::Find(typeName);
            if (!type) {
                Fail(cpath + "/type", "unknown component type '" + typeName + "'");
                continue;
            }
            Component& made = go.AddComponent(type->create());
            if (c.contains("enabled")) {
                if (c["enabled"].is_boolean())
                    made.SetEnabled(c["enabled"].get<bool>());
                else
                    Fail(cpath + "/enabled", "expected a boolean");
            }
            if (c.contains("fields")) pending.push_back({&made, type, &c["fields"], cpath + "/fields"});
        }
    }

    void Fail(const std::string& path, const std::string& message) {
        Log::Error("{}: {}: {}", file, path.empty() ? "/" : path, message);
    }

    std::string file;
    bool templates;
    std::unordered_map<int, Ref<GameObject>> ids;
    std::vector<PendingFields> pending;
};

}  // namespace

// Null means the outer shape was wrong or the root could not be created. Errors deeper in the tree
// are logged and still give a template.
GameObject* PrefabLoader::BuildTemplate(const json& doc, const std::string& file) {
    if (!doc.is_object() || !doc.contains("root")) {
        Log::Error("{}: /: a prefab needs a \"root\" object", file);
        return nullptr;
    }
    TreeBuilder builder(file, true);
    GameObject* root = builder.Node(doc["root"], "/root", nullptr, nullptr);
    builder.LoadFields();
    return root;
}

// True means the document had an "objects" list, not that each object loaded; failed ones are
// logged and skipped. All objects share one builder, so ids must be unique across the whole scene
// and fields can refer from one root to another.
bool PrefabLoader::BuildScene(const json& doc, const std::string& file, Scene& scene) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        Log::Error("{}: /: a scene needs an \"objects\" list", file);
        return false;
    }
    TreeBuilder builder(file, false);
    const json& objects = doc["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        builder.Node(objects[i], "/objects/" + std::to_string(i), nullptr, &scene);
    builder.LoadFields();
    return true;
}

}  // namespace eng
