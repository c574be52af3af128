/*
 * Rewrites a parsed content document in place. Its top-level keys decide the kind; prefabs and
 * scenes have their node ids and component fields converted, and each recognised kind then gets
 * the format marker as its first key. Field values are converted by the registered component
 * types, so the registry has to be filled beforehand.
 */
#include "engine/assets/ContentUpgrade.h"

#include <set>
#include <unordered_map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentFields.h"

namespace eng {
namespace {

using json = nlohmann::ordered_json;

// Text ids for the numbered objects of one prefab or scene, and the rewriting of what refers to them.
class IdUpgrade {
public:
    // Each walk must finish before the next starts. New ids have to avoid texts that appear later
    // in the file, and a field may refer to a node that comes after it, so byNumber must be full
    // before fields are rewritten.
    explicit IdUpgrade(json& doc) {
        Each(doc, [this](json& node) { Reserve(node); });
        Each(doc, [this](json& node) { Rename(node); });
        Each(doc, [this](json& node) { Fields(node); });
    }

private:
    template <typename F>
    static void Each(json& doc, const F& visit) {
        if (doc.contains("root")) Walk(doc["root"], visit);
        if (doc.contains("objects") && doc["objects"].is_array())
            for (json& node : doc["objects"]) Walk(node, visit);
    }

    // Every node of the file: plain ones, instances, and what overrides add inside instances.
    template <typename F>
    static void Walk(json& node, const F& visit) {
        if (!node.is_object()) return;
        visit(node);
        if (node.contains("children") && node["children"].is_array())
            for (json& child : node["children"]) Walk(child, visit);
        if (node.contains("overrides") && node["overrides"].is_array())
            for (json& o : node["overrides"]) {
                // The entry is visited itself because its "components" and "modify" lists hold
                // fields too.
                if (o.is_object()) visit(o);
                if (o.is_object() && o.contains("children") && o["children"].is_array())
                    for (json& child : o["children"]) Walk(child, visit);
            }
    }

    void Reserve(const json& node) {
        if (node.contains("id") && node["id"].is_string()) taken.insert(node["id"].get<std::string>());
    }

    void Rename(json& node) {
        // Text ids stay as they are, so a second run finds nothing to rename.
        if (!node.contains("id") || !node["id"].is_number_integer()) return;
        const long long number = node["id"].get<long long>();
        std::string base = BaseName(node);
        std::string id = base;
        // Suffixes start at 2: three numbered objects called "Chair" become "Chair", "Chair_2" and
        // "Chair_3".
        for (int n = 2; taken.count(id); ++n) id = base + "_" + std::to_string(n);
        taken.insert(id);
        // If two nodes carry the same number, emplace keeps the first, and references go to that
        // node.
        byNumber.emplace(number, id);
        node["id"] = id;
    }

    static std::string BaseName(const json& node) {
        std::string name = "Object";
        if (node.contains("name") && node["name"].is_string()) name = node["name"].get<std::string>();
        else if (node.contains("prefab") && node["prefab"].is_string()) name = node["prefab"].get<std::string>();
        // "Misc/Chair" gives "Chair". Without a slash, npos + 1 wraps to 0 and the whole name is
        // kept. The slash must go because references use it to separate an id from a child path.
        name = name.substr(name.find_last_of('/') + 1);
        return name.empty() ? "Object" : name;
    }

    void Fields(json& node) {
        UpgradeContext ctx;
        ctx.reference = [this](json& reference) {
            // A number that belongs to no node is left as it was.
            if (auto it = byNumber.find(reference.get<long long>()); it != byNumber.end()) reference = it->second;
        };
        for (const char* list : {"components", "modify"})
            if (node.contains(list) && node[list].is_array())
                for (json& entry : node[list]) Component(entry, ctx);
    }

    static void Component(json& entry, const UpgradeContext& ctx) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) return;
        if (!entry.contains("fields") || !entry["fields"].is_object()) return;
        const ComponentType* type = ComponentRegistry::Find(entry["type"].get<std::string>());
        // Entries of unknown types, like unknown fields below, pass through unchanged.
        if (!type) return;
        for (auto it = entry["fields"].begin(); it != entry["fields"].end(); ++it)
            if (const FieldInfo<eng::Component>* field = type->FindField(it.key())) field->upgrade(it.value(), ctx);
    }

    // Text ids found in the file plus those handed out so far.
    std::set<std::string> taken;
    std::unordered_map<long long, std::string> byNumber;
};

void MarkCurrent(json& doc) {
    // An ordered object keeps insertion order, so the marker can only come first in a fresh
    // object; the other keys follow in their old order.
    json marked = json::object();
    marked["format"] = ContentFields::kFormat;
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "format") marked[it.key()] = std::move(it.value());
    doc = std::move(marked);
}

}  // namespace

ContentUpgrade::Kind ContentUpgrade::KindOf(const json& doc) {
    if (!doc.is_object()) return Kind::Other;
    // The first match wins: a document with both "root" and "objects" counts as a prefab.
    if (doc.contains("root")) return Kind::Prefab;
    if (doc.contains("objects")) return Kind::Scene;
    if (doc.contains("layers")) return Kind::Controller;
    if (doc.contains("tracks") || doc.contains("length")) return Kind::Clip;
    return Kind::Other;
}

bool ContentUpgrade::IsCurrent(const json& doc) {
    // The contains test must come first, since operator[] on a const object requires the key to
    // exist.
    return doc.is_object() && doc.contains("format") && doc["format"] == ContentFields::kFormat;
}

bool ContentUpgrade::Upgrade(json& doc) {
    const Kind kind = KindOf(doc);
    if (kind == Kind::Other) return false;
    // The constructor does all the rewriting, so the temporary is not kept.
    if (kind == Kind::Prefab || kind == Kind::Scene) IdUpgrade{doc};
    MarkCurrent(doc);
    return true;
}

}  // namespace eng
