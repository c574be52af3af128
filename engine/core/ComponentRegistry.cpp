/*
 * Keeps component types findable by authored name and by C++ type, and holds the JSON helpers that
 * the field codecs share. One map owns the entries and the other points into them, so both lookups
 * give the same ComponentType. The static lookups first fetch the running App's registry and then
 * use the member ones. A type's field list is built on first request, not at registration. The
 * helpers report failure through their result and an error text, leaving it to the caller to add
 * the field's path.
 */
#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

// The registry of the running App; outside any App there are no component types.
const ComponentRegistry* Running() {
    EngineServices* services = EngineServices::CurrentAppOrNull();
    return services ? &services->Get<ComponentRegistry>() : nullptr;
}

}  // namespace

// Describing waits for the first call because Base<B>() looks the base up in the running App's
// registry. The base must be registered by then, though not necessarily before the derived type;
// the list is built only once.
const std::vector<FieldInfo<Component>>& ComponentType::Fields() const {
    if (!described) {
        described = true;
        if (describe) describe(fields);
    }
    return fields;
}

const FieldInfo<Component>* ComponentType::FindField(const std::string& field) const {
    // The first match wins, so a field taken in through Base() ahead of a same-named one hides the
    // later one.
    for (const auto& f : Fields())
        if (f.name == field) return &f;
    return nullptr;
}

bool ComponentRegistry::Add(ComponentType type) {
    // Only the name must be unique. One C++ type registered under two names is found by both,
    // while its type lookup keeps giving the first, since emplace never replaces.
    if (byName.count(type.name)) {
        Log::Error("Component type '{}' is registered twice", type.name);
        return false;
    }
    auto owned = std::make_unique<ComponentType>(std::move(type));
    // The raw pointer is stored before the next line moves `owned` away; the heap object itself
    // stays put, so it remains valid.
    byType.emplace(owned->type, owned.get());
    byName.emplace(owned->name, std::move(owned));
    return true;
}

const ComponentType* ComponentRegistry::FindType(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::FindType(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> out;
    for (const auto& [name, type] : byName) out.push_back(name);
    return out;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
    const ComponentRegistry* running = Running();
    return running ? running->FindType(name) : nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    const ComponentRegistry* running = Running();
    return running ? running->FindType(type) : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
    const ComponentRegistry* running = Running();
    return running ? running->TypeNames() : std::vector<std::string>{};
}

namespace detail {

bool LoadNumber(const nlohmann::json& j, double& out, std::string& error) {
    if (!j.is_number()) return error = "expected a number", false;
    out = j.get<double>();
    return true;
}

bool LoadFloats(const nlohmann::json& j, float* out, int count, std::string& error) {
    if (!j.is_array() || static_cast<int>(j.size()) != count) {
        error = "expected a list of " + std::to_string(count) + " numbers";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!j[static_cast<size_t>(i)].is_number()) return error = "expected a number", false;
        out[i] = j[static_cast<size_t>(i)].get<float>();
    }
    return true;
}

GameObject* ResolveObject(const nlohmann::json& j, const LoadContext& ctx, std::string& error) {
    if (j.is_number_integer() || j.is_string()) {
        // The number 3 becomes "3", so both spellings reach the same lookup; 3.0 is not an integer
        // and ends at the last error.
        const std::string reference = j.is_string() ? j.get<std::string>() : std::to_string(j.get<long long>());
        GameObject* go = ctx.byId ? ctx.byId(reference) : nullptr;
        if (!go) error = "dangling reference to object '" + reference + "'";
        return go;
    }
    // The object must hold "asset" and nothing else, and contains() has to come before the const
    // [] access, which requires an existing key.
    if (j.is_object() && j.size() == 1 && j.contains("asset") && j["asset"].is_string()) {
        const std::string path = j["asset"].get<std::string>();
        GameObject* go = ctx.byAsset ? ctx.byAsset(path) : nullptr;
        if (!go) error = "missing asset '" + path + "'";
        return go;
    }
    error = "expected an object id, an id/child/path or {\"asset\": path}";
    return nullptr;
}

nlohmann::json DumpFloats(const float* values, int count) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < count; ++i) out.push_back(values[i]);
    return out;
}

}  // namespace detail

bool FieldCodec<glm::quat>::Load(const nlohmann::json& j, glm::quat& out, const LoadContext&, std::string& error) {
    // The angles go into a local first, so a bad list leaves `out` unchanged.
    glm::vec3 euler;
    if (!detail::LoadFloats(j, &euler[0], 3, error)) return false;
    out = Transform::Euler(euler);
    return true;
}

}  // namespace eng
