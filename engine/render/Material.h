#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Texture.h"

namespace eng {

// Which of the engine's shading paths a material draws with.
enum class ShaderKind {
    Lit,       // one directional light plus ambient
    Unlit,     // flat colour (interface overlays, markers)
    WallFade,  // lit, and see-through where it stands between the camera and the faded-for target
};

// A set of named shader properties on one shading path. Renderers hand out their own instances,
// so a property change on one object's material touches that object only. The properties the
// shaders read: "_Color" (base colour, alpha included), "_EmissionColor" (added light),
// "_IsFlicker" (1 makes the emission pulse), "_Invisible" (0 visible .. 1 ghost), "_DisableCulling"
// (1 draws back faces), "_FadeAlpha" (how much of a faded wall stays), "_MainTex" (a texture by
// name, multiplied into the colour) with "_MainTex_ST" (tiling x, y then offset x, y), and
// "_WorldUV" (1 maps the texture by world position, one tile per unit times the tiling, so scaled
// floors and walls keep their pattern's size whatever their size).
class Material {
public:
    Material() = default;
    explicit Material(ShaderKind kind, glm::vec4 color = glm::vec4(1.f));

    [[nodiscard]] ShaderKind shader() const { return kind; }
    void SetShader(ShaderKind k) { kind = k; }
    // Blended and drawn after the opaque objects, back to front.
    [[nodiscard]] bool transparent() const { return isTransparent; }
    void SetTransparent(bool t) { isTransparent = t; }

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    void SetInt(const std::string& name, int value) { ints[name] = value; }
    void SetColor(const std::string& name, const glm::vec4& value) { colors[name] = value; }
    [[nodiscard]] float GetFloat(const std::string& name, float fallback = 0.f) const;
    [[nodiscard]] int GetInt(const std::string& name, int fallback = 0) const;
    [[nodiscard]] glm::vec4 GetColor(const std::string& name, glm::vec4 fallback = glm::vec4(0.f)) const;
    [[nodiscard]] bool HasProperty(const std::string& name) const;
    // A texture slot by texture name; an empty name clears the slot.
    void SetTexture(const std::string& name, const std::string& textureName);
    // The texture name in a slot, or empty.
    [[nodiscard]] std::string GetTextureName(const std::string& name) const;
    // The loaded texture of a slot (see Texture::Find), or null when the slot is empty or unloadable.
    [[nodiscard]] TexturePtr GetTexture(const std::string& name) const;
    // Tiling and offset of a texture slot, kept as the colour property NAME_ST.
    void SetTextureScale(const std::string& name, const glm::vec2& scale);
    void SetTextureOffset(const std::string& name, const glm::vec2& offset);
    [[nodiscard]] glm::vec4 TextureST(const std::string& name) const;

    [[nodiscard]] glm::vec4 color() const { return GetColor("_Color", glm::vec4(1.f)); }
    void SetColor(const glm::vec4& c) { SetColor("_Color", c); }
    // A float property, or the integer of the same name when only that was set.
    [[nodiscard]] float Number(const std::string& name, float fallback = 0.f) const;
    // Whether anything about this material asks for blending this frame.
    [[nodiscard]] bool NeedsBlending() const;

    // Authored form: {"shader": "Lit", "transparent": false, "_Color": [r,g,b,a], "_IsFlicker": 1,
    // "_MainTex": "floor_wood", "_MainTex_ST": [4, 4, 0, 0]}. Keys ending in "Tex" are texture slots;
    // a texture name that cannot name a file
    // is an error.
    // An unknown key or a wrong type is an error naming the key; `out` may then be half set.
    [[nodiscard]] static bool FromJson(const nlohmann::json& j, Material& out, std::string& error);
    // Every value, for comparing what two authored forms load to.
    [[nodiscard]] nlohmann::json Dump() const;

private:
    ShaderKind kind = ShaderKind::Lit;
    bool isTransparent = false;
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, int> ints;
    std::unordered_map<std::string, glm::vec4> colors;
    std::unordered_map<std::string, std::string> textures;
};

using MaterialPtr = std::shared_ptr<Material>;

// Authored materials load from their JSON form; copies of an object share the original's material,
// as copies of an authored object do until someone asks a renderer for its own instance.
template <>
struct FieldCodec<MaterialPtr> {
    static void Copy(MaterialPtr& d, const MaterialPtr& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, MaterialPtr& out, const LoadContext&, std::string& error) {
        auto m = std::make_shared<Material>();
        if (!Material::FromJson(j, *m, error)) return false;
        out = std::move(m);
        return true;
    }
    static nlohmann::json Dump(const MaterialPtr& m, const DumpContext&) { return m ? m->Dump() : nlohmann::json(); }
};

}  // namespace eng
