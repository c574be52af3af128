#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace eng {
class ComponentRegistry;
}

namespace game {

// A scratch set of shader property overrides for one renderer material slot. Applying a block
// replaces every earlier override on that slot: the slot goes back to the material it was authored
// with, then takes the block's values. A texture value fills the material's texture slot of that
// name (a texture by name, see eng::Texture) and is also kept readable through GetTexture.
class MaterialPropertyBlock {
public:
    void Clear();
    void SetFloat(const std::string& name, float value);
    void SetColor(const std::string& name, const glm::vec4& value);
    void SetTexture(const std::string& name, const std::string& texture);
    [[nodiscard]] bool IsEmpty() const { return floats.empty() && colors.empty() && textures.empty(); }

    void ApplyTo(eng::MeshRenderer& renderer, int materialIndex) const;

    // The texture name a slot carries from the last applied block, or empty.
    [[nodiscard]] static std::string GetTexture(eng::MeshRenderer& renderer, int materialIndex,
                                                const std::string& name);

    // Registers the hidden component that keeps a renderer's authored slots, so that copying an
    // object copies its overrides' starting point with it.
    static void RegisterBaseline(eng::ComponentRegistry& registry);

private:
    template <typename V>
    struct Entry {
        std::string name;
        V value;
    };
    std::vector<Entry<float>> floats;
    std::vector<Entry<glm::vec4>> colors;
    std::vector<Entry<std::string>> textures;
};

}  // namespace game
