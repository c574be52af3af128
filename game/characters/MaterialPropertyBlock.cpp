/*
 * Collects named shader values and writes them into one material slot of a renderer. The first
 * apply to a slot copies its material into a component on the renderer's object, and later applies
 * restore that copy before writing, so values from earlier blocks do not pile up. The same
 * component holds the texture names that GetTexture reads back.
 */
#include "game/characters/MaterialPropertyBlock.h"

#include <map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {

// The authored state of each material slot of a renderer, kept from the first override on, so that
// the next block can start from it again; and the texture names the last block gave each slot.
class MaterialOverrideBaseline : public eng::Component {
public:
    std::map<int, eng::Material> authored;
    std::map<int, std::map<std::string, std::string>> textures;
};

MaterialOverrideBaseline& BaselineOf(eng::MeshRenderer& renderer) {
    eng::GameObject& go = renderer.gameObject();
    if (auto* b = go.GetComponent<MaterialOverrideBaseline>()) return *b;
    return go.AddComponent<MaterialOverrideBaseline>();
}

// Overwrites the entry of that name or appends a new one, so a name occurs at most once in a list
// and the last value set wins.
template <typename V>
void Put(std::vector<V>& list, const std::string& name, const decltype(V::value)& value) {
    for (auto& e : list)
        if (e.name == name) {
            e.value = value;
            return;
        }
    list.push_back({name, value});
}

}  // namespace

void MaterialPropertyBlock::RegisterBaseline(eng::ComponentRegistry& registry) {
    registry.Register<MaterialOverrideBaseline>("MaterialOverrideBaseline");
}

void MaterialPropertyBlock::Clear() {
    floats.clear();
    colors.clear();
    textures.clear();
}

void MaterialPropertyBlock::SetFloat(const std::string& name, float value) { Put(floats, name, value); }
void MaterialPropertyBlock::SetColor(const std::string& name, const glm::vec4& value) { Put(colors, name, value); }
void MaterialPropertyBlock::SetTexture(const std::string& name, const std::string& texture) {
    Put(textures, name, texture);
}

void MaterialPropertyBlock::ApplyTo(eng::MeshRenderer& renderer, int materialIndex) const {
    const auto& slots = renderer.materials();
    // A bad index or an empty slot returns before BaselineOf, so no component is added for it.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(slots.size()) || !slots[materialIndex]) return;
    MaterialOverrideBaseline& baseline = BaselineOf(renderer);
    eng::Material& slot = *slots[static_cast<size_t>(materialIndex)];
    // The copy is taken only when the index has none yet, and it must come before the writes
    // below, or overrides would be stored as the authored state. For example, if one block sets A
    // and the next sets only B, the second apply first puts A back to its authored value. An empty
    // block therefore just restores the slot.
    auto [it, first] = baseline.authored.try_emplace(materialIndex, slot);
    if (!first) slot = it->second;
    for (const auto& e : floats) slot.SetFloat(e.name, e.value);
    for (const auto& e : colors) slot.SetColor(e.name, e.value);
    auto& names = baseline.textures[materialIndex];
    // Without this, a texture set by an earlier block but absent from this one would still be
    // reported by GetTexture.
    names.clear();
    for (const auto& e : textures) {
        names[e.name] = e.value;
        slot.SetTexture(e.name, e.value);
    }
}

std::string MaterialPropertyBlock::GetTexture(eng::MeshRenderer& renderer, int materialIndex, const std::string& name) {
    // Looks the component up without creating it, so reading a renderer that was never overridden
    // leaves its object unchanged.
    const auto* b = renderer.gameObject().GetComponent<MaterialOverrideBaseline>();
    if (!b) return {};
    const auto slot = b->textures.find(materialIndex);
    if (slot == b->textures.end()) return {};
    const auto it = slot->second.find(name);
    return it == slot->second.end() ? std::string() : it->second;
}

}  // namespace game
