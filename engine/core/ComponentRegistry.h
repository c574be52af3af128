#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

// Maps each original object of a copied tree to its copy, so references inside the tree follow the
// copy while references outside it keep pointing where they did.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map[original] = copy; }
    template <typename T>
    [[nodiscard]] T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = map.find(static_cast<const Object*>(original));
        return it == map.end() ? original : dynamic_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> map;
};

// What a field reader needs to resolve references while loading authored data.
struct LoadContext {
    std::function<GameObject*(int localId)> byId;
    std::function<GameObject*(const std::string& assetPath)> byAsset;
    // When set, a bad entry of a list field is reported here ("[3]" and the reason) and left out,
    // so one broken catalogue entry does not cost the whole list. Only whole entries of the field's
    // own list are left out: a bad part inside an entry (one of its prices) drops that entry, never
    // just the part, which would leave a record that looks valid. Unset, a bad entry fails the field.
    std::function<void(const std::string& where, const std::string& error)> skipEntry;

    // The context for what lies inside an entry: the same lookups, and a bad part fails its entry.
    [[nodiscard]] LoadContext Inner() const { return LoadContext{byId, byAsset, {}}; }
};

// Reads and copies one serialised field type. Specialised below for the types authored data uses.
template <typename T, typename Enable = void>
struct FieldCodec {
    static void Copy(T& dst, const T& src, const CloneMap&) { dst = src; }
    static bool Load(const nlohmann::json& j, T& out, const LoadContext&, std::string& error) {
        try {
            out = j.get<T>();
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }
};

// One serialised member of an owner type (a component or a plain record).
template <typename Owner>
struct FieldInfo {
    std::string name;
    std::function<void(Owner& dst, const Owner& src, const CloneMap&)> copy;
    std::function<bool(const nlohmann::json&, Owner&, const LoadContext&, std::string& error)> load;
};

template <typename Owner, typename T>
class FieldBuilder {
public:
    explicit FieldBuilder(std::vector<FieldInfo<Owner>>& out) : fields(out) {}

    template <typename M, typename C>
    FieldBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        fields.push_back(FieldInfo<Owner>{
            std::move(name),
            [member](Owner& dst, const Owner& src, const CloneMap& map) {
                FieldCodec<M>::Copy(Cast(dst).*member, Cast(src).*member, map);
            },
            [member](const nlohmann::json& j, Owner& dst, const LoadContext& ctx, std::string& error) {
                return FieldCodec<M>::Load(j, Cast(dst).*member, ctx, error);
            }});
        return *this;
    }

    // Takes in every field of an already described base type.
    template <typename B>
    FieldBuilder& Base();

private:
    static T& Cast(Owner& o) { return static_cast<T&>(o); }
    static const T& Cast(const Owner& o) { return static_cast<const T&>(o); }
    std::vector<FieldInfo<Owner>>& fields;
};

// A registered component type: its authored name, a factory and its serialised fields.
struct ComponentType {
    ComponentType(std::string n, std::type_index t, std::function<std::unique_ptr<Component>()> c,
                  std::function<void(std::vector<FieldInfo<Component>>&)> d)
        : name(std::move(n)), type(t), create(std::move(c)), describe(std::move(d)) {}

    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(std::vector<FieldInfo<Component>>&)> describe;

    [[nodiscard]] const std::vector<FieldInfo<Component>>& Fields() const;
    [[nodiscard]] const FieldInfo<Component>* FindField(const std::string& field) const;

private:
    mutable std::vector<FieldInfo<Component>> fields;
    mutable bool described = false;
};

// Every component type that authored data names or that Instantiate copies is registered here, by
// its library's Register...Components function (RegisterUiComponents, game::RegisterGameComponents):
//   registry.Register<Door>("Door", [](auto& f) { f.Field("angle", &Door::angle); });
// Each App owns one registry and fills it while it starts, engine libraries first, then the types the
// program adds (App::Options::registerComponents); nothing registers itself. The static lookups read
// the registry of the running App, so two apps never share types and none is found with no App.
class ComponentRegistry {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // False (and an error logged) when the name is taken; the first registration stays.
    template <typename T>
    bool Register(std::string name, std::function<void(FieldBuilder<Component, T>&)> describe = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentType type{name, std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(new T()); },
                           [describe](std::vector<FieldInfo<Component>>& out) {
                               FieldBuilder<Component, T> builder(out);
                               if (describe) describe(builder);
                           }};
        return Add(std::move(type));
    }

    // Lookups in this registry.
    [[nodiscard]] const ComponentType* FindType(const std::string& name) const;
    [[nodiscard]] const ComponentType* FindType(std::type_index type) const;
    // Every registered name, sorted.
    [[nodiscard]] std::vector<std::string> TypeNames() const;

    // The same lookups in the running App's registry (nothing is found with no App).
    [[nodiscard]] static const ComponentType* Find(const std::string& name);
    [[nodiscard]] static const ComponentType* Find(std::type_index type);
    [[nodiscard]] static std::vector<std::string> Names();

private:
    bool Add(ComponentType type);

    std::map<std::string, std::unique_ptr<ComponentType>> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};

template <typename Owner, typename T>
template <typename B>
FieldBuilder<Owner, T>& FieldBuilder<Owner, T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    if constexpr (std::is_same_v<Owner, Component>) {
        if (const ComponentType* base = ComponentRegistry::Find(std::type_index(typeid(B))))
            for (const auto& f : base->Fields()) fields.push_back(f);
    } else {
        FieldBuilder<Owner, B> inner(fields);
        B::Describe(inner);
    }
    return *this;
}

// Plain records (serialisable structs inside components) describe their fields with a static
// `Describe(FieldBuilder<R, R>&)`.
template <typename T, typename = void>
struct IsRecord : std::false_type {};
template <typename T>
struct IsRecord<T, std::void_t<decltype(T::Describe(std::declval<FieldBuilder<T, T>&>()))>> : std::true_type {};

namespace detail {
bool LoadNumber(const nlohmann::json& j, double& out, std::string& error);
bool LoadFloats(const nlohmann::json& j, float* out, int count, std::string& error);
GameObject* ResolveObject(const nlohmann::json& j, const LoadContext& ctx, std::string& error);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Copy(bool& d, const bool& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, bool& out, const LoadContext&, std::string& error) {
        if (!j.is_boolean()) return error = "expected a boolean", false;
        out = j.get<bool>();
        return true;
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Copy(T& d, const T& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, T& out, const LoadContext&, std::string& error) {
        double v = 0;
        if (!detail::LoadNumber(j, v, error)) return false;
        if constexpr (std::is_integral_v<T>) {
            if (v != static_cast<double>(static_cast<long long>(v))) return error = "expected an integer", false;
        }
        out = static_cast<T>(v);
        return true;
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Copy(T& d, const T& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, T& out, const LoadContext&, std::string& error) {
        if (!j.is_number_integer()) return error = "expected an enumeration number", false;
        out = static_cast<T>(j.get<long long>());
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static void Copy(std::string& d, const std::string& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, std::string& out, const LoadContext&, std::string& error) {
        if (!j.is_string()) return error = "expected a text", false;
        out = j.get<std::string>();
        return true;
    }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Copy(V& d, const V& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, V& out, const LoadContext&, std::string& error) {
        return detail::LoadFloats(j, &out[0], N, error);
    }
};

// Rotations are authored as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
    static void Copy(glm::quat& d, const glm::quat& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, glm::quat& out, const LoadContext&, std::string& error);
};

template <typename U>
struct FieldCodec<Ref<U>> {
    static void Copy(Ref<U>& d, const Ref<U>& s, const CloneMap& map) { d = Ref<U>(map.Map(s.Get())); }
    static bool Load(const nlohmann::json& j, Ref<U>& out, const LoadContext& ctx, std::string& error) {
        if (j.is_null()) return out = Ref<U>(), true;
        GameObject* go = detail::ResolveObject(j, ctx, error);
        if (!go) return false;
        if constexpr (std::is_same_v<U, GameObject>) {
            out = Ref<U>(go);
        } else {
            U* c = go->GetComponent<U>();
            if (!c) return error = "the referenced object '" + go->name() + "' has no component of the field's type", false;
            out = Ref<U>(c);
        }
        return true;
    }
};

template <typename E>
struct FieldCodec<std::vector<E>> {
    static void Copy(std::vector<E>& d, const std::vector<E>& s, const CloneMap& map) {
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldCodec<E>::Copy(d[i], s[i], map);
    }
    static bool Load(const nlohmann::json& j, std::vector<E>& out, const LoadContext& ctx, std::string& error) {
        if (!j.is_array()) return error = "expected a list", false;
        const LoadContext inner = ctx.Inner();
        std::vector<E> items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            E item{};
            if (FieldCodec<E>::Load(j[i], item, inner, error)) {
                items.push_back(std::move(item));
            } else if (ctx.skipEntry) {
                ctx.skipEntry("[" + std::to_string(i) + "]", error);
                error.clear();
            } else {
                return error = "[" + std::to_string(i) + "]: " + error, false;
            }
        }
        out = std::move(items);
        return true;
    }
};

template <typename R>
struct FieldCodec<R, std::enable_if_t<IsRecord<R>::value>> {
    static const std::vector<FieldInfo<R>>& Fields() {
        static const std::vector<FieldInfo<R>> fields = [] {
            std::vector<FieldInfo<R>> out;
            FieldBuilder<R, R> builder(out);
            R::Describe(builder);
            return out;
        }();
        return fields;
    }
    static void Copy(R& d, const R& s, const CloneMap& map) {
        d = s;
        for (const auto& f : Fields()) f.copy(d, s, map);
    }
    static bool Load(const nlohmann::json& j, R& out, const LoadContext& ctx, std::string& error) {
        if (!j.is_object()) return error = "expected an object", false;
        const LoadContext inner = ctx.Inner();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo<R>* field = nullptr;
            for (const auto& f : Fields())
                if (f.name == it.key()) field = &f;
            if (!field) return error = "." + it.key() + ": unknown field", false;
            if (!field->load(it.value(), out, inner, error)) return error = "." + it.key() + ": " + error, false;
        }
        return true;
    }
};

// A shared record (several owners may hold the same one, by identity): authored inline like a
// plain record, copied deeply so a copied tree never shares records with its original.
template <typename R>
struct FieldCodec<std::shared_ptr<R>, std::enable_if_t<IsRecord<R>::value>> {
    static void Copy(std::shared_ptr<R>& d, const std::shared_ptr<R>& s, const CloneMap& map) {
        if (!s) return d.reset();
        d = std::make_shared<R>();
        FieldCodec<R>::Copy(*d, *s, map);
    }
    static bool Load(const nlohmann::json& j, std::shared_ptr<R>& out, const LoadContext& ctx, std::string& error) {
        if (j.is_null()) return out.reset(), true;
        auto record = std::make_shared<R>();
        if (!FieldCodec<R>::Load(j, *record, ctx, error)) return false;
        out = std::move(record);
        return true;
    }
};

}  // namespace eng
