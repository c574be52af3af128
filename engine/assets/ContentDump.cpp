/*
 * Turns an object tree into JSON in two passes. The first walks the tree and gives each object and
 * component a place string; the second writes the values and swaps references for those places.
 * The place map has to be complete before the first field is dumped, because a component may refer
 * to an object further along in the tree.
 */
#include "engine/assets/ContentDump.h"

#include <string>
#include <unordered_map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

using Places = std::unordered_map<const Object*, std::string>;

void Index(const GameObject& go, const std::string& place, Places& places) {
    places[&go] = place;
    places[&go.transform()] = place;
    const auto& components = go.Components();
    // The number is the position in the whole component list, so the root's second entry is "0#1".
    // If the list holds the transform too, its numbered place replaces the plain one set above.
    for (size_t i = 0; i < components.size(); ++i) places[components[i].get()] = place + "#" + std::to_string(i);
    const auto& children = go.transform().Children();
    for (size_t i = 0; i < children.size(); ++i)
        Index(children[i]->gameObject(), place + "/" + std::to_string(i), places);
}

nlohmann::json DumpComponent(const eng::Component& c, const DumpContext& ctx) {
    const ComponentType* type = ComponentRegistry::Find(std::type_index(typeid(c)));
    // A type without registration has no field list, so its type name is all that can be compared.
    if (!type) return {{"type", typeid(c).name()}};
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& f : type->Fields()) fields[f.name] = f.dump(c, ctx);
    return {{"type", type->name}, {"enabled", c.enabled()}, {"fields", fields}};
}

nlohmann::json DumpObject(const GameObject& go, const DumpContext& ctx) {
    const Transform& t = go.transform();
    const glm::vec3 p = t.localPosition(), s = t.localScale();
    const glm::quat q = t.localRotation();
    nlohmann::json out{{"name", go.name()},     {"active", go.activeSelf()},      {"layer", go.layer()},
                       {"tag", go.tag()},       {"position", {p.x, p.y, p.z}},    {"rotation", {q.w, q.x, q.y, q.z}},
                       {"scale", {s.x, s.y, s.z}}};
    nlohmann::json components = nlohmann::json::array();
    // The transform is left out because its values are already in position, rotation and scale.
    for (const auto& c : go.Components())
        if (c.get() != &t) components.push_back(DumpComponent(*c, ctx));
    nlohmann::json children = nlohmann::json::array();
    for (const Transform* child : t.Children()) children.push_back(DumpObject(child->gameObject(), ctx));
    out["components"] = components;
    out["children"] = children;
    return out;
}

}  // namespace

nlohmann::json ContentDump::Tree(const GameObject& root) {
    Places places;
    Index(root, "0", places);
    DumpContext ctx;
    ctx.object = [&places](const eng::Object* target) -> nlohmann::json {
        if (auto it = places.find(target); it != places.end()) return it->second;
        // A target outside the tree has no place, so the name of its object stands in; a component
        // gives its owner's name.
        if (const auto* go = dynamic_cast<const GameObject*>(target)) return {{"outside", go->name()}};
        if (const auto* c = dynamic_cast<const eng::Component*>(target)) return {{"outside", c->gameObject().name()}};
        return "outside";
    };
    return DumpObject(root, ctx);
}

}  // namespace eng
