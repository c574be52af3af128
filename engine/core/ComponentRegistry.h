#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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

// What a field reader needs to resolve references while loading authored data. `byId` takes a
// reference as authored: an object's id ("door", or 3 written as a number), or an id followed by a
// path into that object's children ("door/Hinge/Leaf", for objects inside a prefab instance).
struct LoadContext {
    std::function<GameObject*(const std::string& reference)> byId;
    std::function<GameObject*(const std::string& assetPath)> byAsset;
    // When set, a bad entry of a list field is reported here ("[3]" and the reason) and left out,
    // so one broken catalogue entry does not cost the whole list. Only whole entries of the field's
    // own list are left out: a bad part inside an entry (one of its prices) drops that entry, never
    // just the part, which would leave a record that looks valid. Unset, a bad entry fails the field.
    std::function<void(const std::string& where, const std::string& error)> skipEntry;

    // The context for what lies inside an entry: the same lookups, and a bad part fails its entry.
    [[nodiscard]] LoadContext Inner() const { return LoadContext{byId, byAsset, {}}; }
};

// What a field writer needs to describe a loaded value in the canonical dump: how to name an object
// a reference points at (its place in the dumped tree, or the asset it comes from).
struct DumpContext {
    std::function<nlohmann::json(const Object* target)> object;
};

// What a field upgrader needs to rewrite an older authored value in place: how a reference written
// as a number becomes the object's text id.
struct UpgradeContext {
    std::function<void(nlohmann::ordered_json& reference)> reference;
};

// Reads, copies and dumps one serialised field type; `Upgrade`, where a type has it, rewrites an
// older authored form into the current one. Specialised below for the types authored data uses.
template <typename T, typename Enable = void>
struct FieldCodec {
    static void Copy(T& dst, const T& src, const CloneMap&) { dst = src; }
    static nlohmann::json Dump(const T& value, const DumpContext&) {
        if constexpr (std::is_constructible_v<nlohmann::json, const T&>)
            return nlohmann::json(value);
        else
            return nullptr;
    }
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
    std::function<nlohmann::json(const Owner&, const DumpContext&)> dump;
    std::function<void(nlohmann::ordered_json&, const UpgradeContext&)> upgrade;
};

// Codecs whose authored form can carry older spellings (numbers for enumerations, ids written as
// numbers) rewrite them through Upgrade; the others are already current.
template <typename C>
concept UpgradableCodec = requires(nlohmann::ordered_json& j, const UpgradeContext& ctx) { C::Upgrade(j, ctx); };

template <typename C>
void UpgradeWith(nlohmann::ordered_json& j, const UpgradeContext& ctx) {
    if constexpr (UpgradableCodec<C>) C::Upgrade(j, ctx);
}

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
            },
            [member](const Owner& src, const DumpContext& ctx) { return FieldCodec<M>::Dump(Cast(src).*member, ctx); },
            [](nlohmann::ordered_json& j, const UpgradeContext& ctx) { UpgradeWith<FieldCodec<M>>(j, ctx); }});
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

// An enumeration takes names in authored data by declaring its member table beside itself, as a
// constexpr function found by argument lookup, returning members with `name` and `value`:
//   constexpr std::array<EnumMember<FillMethod>, 2> EnumMembers(FillMethod) { return {{...}}; }
// Declare it in the enumeration's own header, so every reader of the type sees the same table.
template <typename E>
struct EnumMember {
    std::string_view name;
    E value;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumMembers(e).size() } -> std::convertible_to<std::size_t>;
    { EnumMembers(e)[0].name } -> std::convertible_to<std::string_view>;
    { EnumMembers(e)[0].value } -> std::convertible_to<E>;
};

namespace detail {
bool LoadNumber(const nlohmann::json& j, double& out, std::string& error);
bool LoadFloats(const nlohmann::json& j, float* out, int count, std::string& error);
GameObject* ResolveObject(const nlohmann::json& j, const LoadContext& ctx, std::string& error);
nlohmann::json DumpFloats(const float* values, int count);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Copy(bool& d, const bool& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, bool& out, const LoadContext&, std::string& error) {
        if (!j.is_boolean()) return error = "expected a boolean", false;
        out = j.get<bool>();
        return true;
    }
    static nlohmann::json Dump(const bool& v, const DumpContext&) { return v; }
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
    static nlohmann::json Dump(const T& v, const DumpContext&) { return v; }
};

// Enumerations read a member's name, or its number as older content wrote it; they dump and upgrade
// to the name wherever the enumeration has a member table and the value a member.
template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Copy(T& d, const T& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, T& out, const LoadContext&, std::string& error) {
        if (j.is_number_integer()) return out = static_cast<T>(j.get<long long>()), true;
        if constexpr (NamedEnum<T>) {
            if (!j.is_string()) return error = "expected a member name or number", false;
            for (const auto& m : EnumMembers(T{}))
                if (m.name == j.get<std::string>()) return out = m.value, true;
            error = "unknown member '" + j.get<std::string>() + "' (one of";
            for (const auto& m : EnumMembers(T{})) error += " " + std::string(m.name);
            return error += ")", false;
        } else {
            return error = "expected an enumeration number", false;
        }
    }
    static nlohmann::json Dump(const T& v, const DumpContext&) {
        if (const char* name = NameOf(v)) return name;
        return static_cast<long long>(v);
    }
    static void Upgrade(nlohmann::ordered_json& j, const UpgradeContext&) {
        if (!j.is_number_integer()) return;
        if (const char* name = NameOf(static_cast<T>(j.get<long long>()))) j = name;
    }

private:
    static const char* NameOf(T v) {
        if constexpr (NamedEnum<T>) {
            for (const auto& m : EnumMembers(T{}))
                if (m.value == v) return m.name.data();
        }
        return nullptr;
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
    static nlohmann::json Dump(const std::string& v, const DumpContext&) { return v; }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Copy(V& d, const V& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, V& out, const LoadContext&, std::string& error) {
        return detail::LoadFloats(j, &out[0], N, error);
    }
    static nlohmann::json Dump(const V& v, const DumpContext&) { return detail::DumpFloats(&v[0], N); }
};

// Rotations are authored as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
    static void Copy(glm::quat& d, const glm::quat& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, glm::quat& out, const LoadContext&, std::string& error);
    static nlohmann::json Dump(const glm::quat& q, const DumpContext&) { return detail::DumpFloats(&q[0], 4); }
};

// A reference is authored as an object's id (a text, or a number as older content wrote it), an id
// with a path into that object's children, {"asset": path} for another prefab, or null for none.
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
    static nlohmann::json Dump(const Ref<U>& r, const DumpContext& ctx) {
        return r.Get() && ctx.object ? ctx.object(r.Get()) : nlohmann::json();
    }
    static void Upgrade(nlohmann::ordered_json& j, const UpgradeContext& ctx) {
        if (j.is_number_integer() && ctx.reference) ctx.reference(j);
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
    static nlohmann::json Dump(const std::vector<E>& v, const DumpContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const E& e : v) out.push_back(FieldCodec<E>::Dump(e, ctx));
        return out;
    }
    static void Upgrade(nlohmann::ordered_json& j, const UpgradeContext& ctx) {
        if (j.is_array())
            for (auto& e : j) UpgradeWith<FieldCodec<E>>(e, ctx);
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
            const FieldInfo<R>* field = Find(it.key());
            if (!field) return error = "." + it.key() + ": unknown field", false;
            if (!field->load(it.value(), out, inner, error)) return error = "." + it.key() + ": " + error, false;
        }
        return true;
    }
    static nlohmann::json Dump(const R& r, const DumpContext& ctx) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& f : Fields()) out[f.name] = f.dump(r, ctx);
        return out;
    }
    static void Upgrade(nlohmann::ordered_json& j, const UpgradeContext& ctx) {
        if (!j.is_object()) return;
        for (auto it = j.begin(); it != j.end(); ++it)
            if (const FieldInfo<R>* field = Find(it.key())) field->upgrade(it.value(), ctx);
    }

private:
    static const FieldInfo<R>* Find(const std::string& name) {
        for (const auto& f : Fields())
            if (f.name == name) return &f;
        return nullptr;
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
    static nlohmann::json Dump(const std::shared_ptr<R>& r, const DumpContext& ctx) {
        return r ? FieldCodec<R>::Dump(*r, ctx) : nlohmann::json();
    }
    static void Upgrade(nlohmann::ordered_json& j, const UpgradeContext& ctx) { FieldCodec<R>::Upgrade(j, ctx); }
};

}  // namespace eng
