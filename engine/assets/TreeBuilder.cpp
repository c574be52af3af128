/*
 * Builds game objects from JSON nodes in two phases. Node and its helpers create objects and
 * components, record ids and queue each "fields" value; LoadFields then fills the queued
 * components, when every id is known. The queue holds pointers to the JSON and to the components,
 * so both must stay alive until LoadFields has run. A problem is reported with its JSON path and
 * costs only the part it concerns.
 */
#include "engine/assets/TreeBuilder.h"

#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

using nlohmann::json;

namespace {

// At("/root/children", 2) gives "/root/children/2".
std::string At(const std::string& path, size_t index) { return path + "/" + std::to_string(index); }

}  // namespace

// The report is made from the member because fileName has been moved from by then, so file must
// stay declared before report.
TreeBuilder::TreeBuilder(std::string fileName, bool asTemplate)
    : file(std::move(fileName)), templates(asTemplate), report(ContentFields::LogTo(file)) {}

const json* TreeBuilder::Document(const json& doc, const char* treeKey) {
    ContentFields f(doc, "", report);
    f.TakeFormat();
    const json* tree = f.Take(treeKey);
    f.Finish();
    return tree;
}

// A "prefab" key makes the node an instance, otherwise it is a plain object. Null when the node is
// not an object or its prefab cannot be had.
GameObject* TreeBuilder::Node(const json& node, const std::string& path, Transform* parent, Scene* scene) {
    ContentFields f(node, path, report);
    if (!f.isObject()) return nullptr;
    GameObject* go = f.Has("prefab") ? Instance(f, parent, scene) : Plain(f, parent, scene);
    f.Finish();
    return go;
}

GameObject& TreeBuilder::Create(const std::string& name, Transform* parent, Scene* scene) {
    World& world = World::Current();
    // Only a root can be a template or be given a scene; a child goes by its parent.
    if (parent) return world.CreateGameObject(name, nullptr, parent);
    return templates ? world.CreateTemplate(name) : world.CreateGameObject(name, scene);
}

GameObject* TreeBuilder::Plain(ContentFields& f, Transform* parent, Scene* scene) {
    std::string name = "GameObject";
    f.Read("name", name);
    GameObject& go = Create(name, parent, scene);
    Id(f, go);
    Common(f, go);
    Additions(f, go, scene);
    if (f.Take("overrides")) f.Fail("overrides", "only a prefab instance has overrides");
    return &go;
}

// A copy of another prefab, then this file's changes to it: the instance's own name and transform,
// overrides of objects inside it, and components and children added to it.
GameObject* TreeBuilder::Instance(ContentFields& f, Transform* parent, Scene* scene) {
    std::string asset;
    if (!f.Read("prefab", asset)) return nullptr;
    GameObject* original = Resources::Load(asset);
    if (!original) return f.Fail("prefab", "missing prefab '" + asset + "'"), nullptr;
    // The original's own fields were loaded when its template was built, so the copy starts with
    // those values and this file changes just what it lists.
    GameObject& go = Instantiate(*original, parent);
    // Instantiate is given no scene, so a root copy may have to be moved; a child stays with its
    // parent.
    if (!parent && scene && go.scene() != scene) World::Current().MoveGameObjectToScene(go, *scene);
    // Without a "name" key the instance takes the original's name.
    std::string name = original->name();
    f.Read("name", name);
    go.SetName(name);
    Id(f, go);
    Common(f, go);
    // Overrides run before the instance's own additions, so their paths and component indexes are
    // looked up without the children and components added below.
    if (const json* overrides = f.Take("overrides"))
        Overrides(*overrides, ContentFields::Join(f.path(), "overrides"), go, scene);
    Additions(f, go, scene);
    return &go;
}

// Ids name objects for references inside the file: texts, or numbers as older files wrote them.
void TreeBuilder::Id(ContentFields& f, GameObject& go) {
    const json* id = f.Take("id");
    if (!id) return;
    std::string key;
    // Numbers and texts share one key space: id 7 is stored as "7" and clashes with a text id "7".
    // A slash is refused because Resolve cuts a reference at its first slash.
    if (id->is_number_integer())
        key = std::to_string(id->get<long long>());
    else if (id->is_string() && !id->get<std::string>().empty() && id->get<std::string>().find('/') == std::string::npos)
        key = id->get<std::string>();
    else
        return f.Fail("id", "expected a text without '/' (or an integer)");
    // On a duplicate the first object keeps the id, and the second exists without one.
    if (!ids.emplace(key, Ref<GameObject>(&go)).second) f.Fail("id", "duplicate id '" + key + "'");
}

// Applies just the keys that are present. This matters for instances and overrides, where a
// missing key must leave the copied value alone.
void TreeBuilder::Common(ContentFields& f, GameObject& go) {
    glm::vec3 v;
    if (f.Has("position") && f.Read("position", v)) go.transform().SetLocalPosition(v);
    if (f.Has("rotation") && f.Read("rotation", v)) go.transform().SetLocalEulerAngles(v);
    if (f.Has("scale") && f.Read("scale", v)) go.transform().SetLocalScale(v);
    int layer = go.layer();
    if (f.Has("layer") && f.Read("layer", layer)) {
        // A layer outside 0 to 31 is reported and the object keeps the one it had.
        if (layer >= 0 && layer <= 31)
            go.SetLayer(layer);
        else
            f.Fail("layer", "expected an integer in [0, 31]");
    }
    std::string tag;
    if (f.Has("tag") && f.Read("tag", tag)) go.SetTag(tag);
    bool active = true;
    if (f.Has("active") && f.Read("active", active)) go.SetActive(active);
}

void TreeBuilder::Additions(ContentFields& f, GameObject& go, Scene* scene) {
    if (const json* list = f.Take("components")) Components(*list, ContentFields::Join(f.path(), "components"), go);
    if (const json* list = f.Take("children")) Children(*list, ContentFields::Join(f.path(), "children"), go, scene);
}

void TreeBuilder::Components(const json& list, const std::string& path, GameObject& go) {
    if (!list.is_array()) return Fail(path, "expected a list");
    for (size_t i = 0; i < list.size(); ++i) AddComponent(list[i], At(path, i), go);
}

void TreeBuilder::AddComponent(const json& entry, const std::string& path, GameObject& go) {
    ContentFields f(entry, path, report);
    std::string typeName;
    if (!f.isObject() || !f.Require("type", typeName)) return;
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) return f.Fail("type", "unknown component type '" + typeName + "'");
    // The component is attached at once but filled later, as its fields may refer to objects that
    // are not built yet.
    eng::Component& made = go.AddComponent(type->create());
    Enabled(f, made);
    if (const json* fields = f.Take("fields")) pending.push_back({&made, type, fields, ContentFields::Join(path, "fields")});
    f.Finish();
}

void TreeBuilder::Enabled(ContentFields& f, eng::Component& c) {
    bool enabled = true;
    // Without the key the component keeps its state, which for an existing one is what it was
    // copied with.
    if (f.Has("enabled") && f.Read("enabled", enabled)) c.SetEnabled(enabled);
}

void TreeBuilder::Children(const json& list, const std::string& path, GameObject& go, Scene* scene) {
    if (!list.is_array()) return Fail(path, "expected a list");
    // Node comes back here for each child's own children, so a tree is built depth first, in file
    // order.
    for (size_t i = 0; i < list.size(); ++i) Node(list[i], At(path, i), &go.transform(), scene);
}

void TreeBuilder::Overrides(const json& list, const std::string& path, GameObject& instance, Scene* scene) {
    if (!list.is_array()) return Fail(path, "expected a list");
    for (size_t i = 0; i < list.size(); ++i) Override(list[i], At(path, i), instance, scene);
}

// One object inside an instance, found by its child path ("" for the instance itself): its own
// values, changed fields of its components, and added components and children.
void TreeBuilder::Override(const json& entry, const std::string& path, GameObject& instance, Scene* scene) {
    ContentFields f(entry, path, report);
    std::string target;
    if (!f.isObject() || !f.Require("path", target)) return;
    Transform* found = target.empty() ? &instance.transform() : instance.transform().Find(target);
    if (!found) return f.Fail("path", "no object '" + target + "' in the instance");
    GameObject& go = found->gameObject();
    std::string name = go.name();
    if (f.Has("name") && f.Read("name", name)) go.SetName(name);
    Common(f, go);
    // Existing components are changed before new ones are added, so "index" does not count
    // components added by this same entry.
    if (const json* list = f.Take("modify")) {
        const std::string at = ContentFields::Join(path, "modify");
        if (!list->is_array()) return Fail(at, "expected a list");
        for (size_t i = 0; i < list->size(); ++i) Modify((*list)[i], At(at, i), go);
    }
    Additions(f, go, scene);
    f.Finish();
}

// Changes one existing component of the object: the `index`-th of its type (the first by default).
void TreeBuilder::Modify(const json& entry, const std::string& path, GameObject& target) {
    ContentFields f(entry, path, report);
    std::string typeName;
    int index = 0;
    if (!f.isObject() || !f.Require("type", typeName) || !f.Read("index", index)) return;
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) return f.Fail("type", "unknown component type '" + typeName + "'");
    eng::Component* match = nullptr;
    int seen = 0;
    // The count goes up only for an exact type match, as && skips seen++ otherwise. With
    // MeshRenderer, Door, MeshRenderer and index 1, the third component is chosen. A derived type
    // does not match, and a negative index finds nothing.
    for (const auto& c : target.Components())
        if (std::type_index(typeid(*c)) == type->type && seen++ == index) match = c.get();
    if (!match) return f.Fail("type", "'" + target.name() + "' has no " + typeName + " number " + std::to_string(index));
    Enabled(f, *match);
    // Queued like the fields of new components. The queue runs in order, so when two entries set
    // the same field, the later one is loaded last.
    if (const json* fields = f.Take("fields")) pending.push_back({match, type, fields, ContentFields::Join(path, "fields")});
    f.Finish();
}

// "id" names an object of this file; "id/Child/Path" an object below it, such as one inside an
// instance that this file gives no id.
GameObject* TreeBuilder::Resolve(const std::string& reference) const {
    // "chair/Seat/Leg" looks up the id "chair" and then the path "Seat/Leg" below it. Without a
    // slash, substr(0, npos) is the whole reference and the object itself is returned.
    const size_t slash = reference.find('/');
    auto it = ids.find(reference.substr(0, slash));
    // The id may be unknown, or its object may have been destroyed since; both give null.
    GameObject* go = it == ids.end() ? nullptr : it->second.Get();
    if (!go || slash == std::string::npos) return go;
    Transform* below = go->transform().Find(std::string_view(reference).substr(slash + 1));
    return below ? &below->gameObject() : nullptr;
}

// Call it once, after the last Node: the queue is not emptied, so a second call would load every
// field again.
void TreeBuilder::LoadFields() {
    LoadContext ctx;
    // Ids are looked up in this builder alone, so two files can use the same id; another prefab is
    // reached by its asset path.
    ctx.byId = [this](const std::string& reference) { return Resolve(reference); };
    ctx.byAsset = [](const std::string& asset) { return Resources::Load(asset); };
    for (const auto& p : pending) {
        if (!p.fields->is_object()) {
            Fail(p.path, "expected an object of fields");
            continue;
        }
        // Each field stands alone: an unknown or failing one is reported and the rest still load.
        for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
            const FieldInfo<eng::Component>* field = p.type->FindField(it.key());
            const std::string fieldPath = ContentFields::Join(p.path, it.key());
            if (!field) {
                Fail(fieldPath, "unknown field of " + p.type->name);
                continue;
            }
            std::string error;
            // Set anew for each field because it captures this round's fieldPath by reference,
            // which is valid only until the round ends. It reports a single left-out entry under
            // the field's path, apart from the error of the field as a whole.
            ctx.skipEntry = [this, &fieldPath](const std::string& where, const std::string& why) {
                Fail(fieldPath, where + ": " + why + " (entry left out)");
            };
            if (!field->load(it.value(), *p.component, ctx, error)) Fail(fieldPath, error);
        }
    }
}

void TreeBuilder::Fail(const std::string& path, const std::string& message) const { report(path, message); }

}  // namespace eng
