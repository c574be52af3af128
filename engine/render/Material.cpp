/*
 * Keeps shader properties by name in separate float, integer, colour and texture-name maps, and
 * fills them from JSON. FromJson walks the keys, handing the shader name to ParseShader and keys
 * starting with an underscore to ParseProperty, which picks the map from the key's ending and the
 * value's type. The getters return a fallback without inserting it, so reading a property never
 * changes what HasProperty or Dump reports. Textures are stored as names and looked up when
 * GetTexture is called.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace eng {

// Stores "_Color" even when it is white, so HasProperty finds it here but not on a
// default-constructed material, whose color() falls back to white.
Material::Material(ShaderKind k, glm::vec4 color) : kind(k) { SetColor("_Color", color); }

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
}

int Material::GetInt(const std::string& name, int fallback) const {
    auto it = ints.find(name);
    return it == ints.end() ? fallback : it->second;
}

glm::vec4 Material::GetColor(const std::string& name, glm::vec4 fallback) const {
    auto it = colors.find(name);
    return it == colors.end() ? fallback : it->second;
}

bool Material::HasProperty(const std::string& name) const {
    return floats.count(name) || ints.count(name) || colors.count(name) || textures.count(name);
}

void Material::SetTexture(const std::string& name, const std::string& textureName) {
    if (textureName.empty()) textures.erase(name);
    else textures[name] = textureName;
}

std::string Material::GetTextureName(const std::string& name) const {
    auto it = textures.find(name);
    return it == textures.end() ? std::string() : it->second;
}

TexturePtr Material::GetTexture(const std::string& name) const {
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : Texture::Find(it->second);
}

void Material::SetTextureScale(const std::string& name, const glm::vec2& scale) {
    // The current four values are read first so that a new tiling keeps the offset: on an unset
    // slot, a scale of (4, 4) stores (4, 4, 0, 0).
    const glm::vec4 st = TextureST(name);
    SetColor(name + "_ST", glm::vec4(scale, st.z, st.w));
}

void Material::SetTextureOffset(const std::string& name, const glm::vec2& offset) {
    const glm::vec4 st = TextureST(name);
    SetColor(name + "_ST", glm::vec4(st.x, st.y, offset));
}

glm::vec4 Material::TextureST(const std::string& name) const { return GetColor(name + "_ST", glm::vec4(1.f, 1.f, 0.f, 0.f)); }

float Material::Number(const std::string& name, float fallback) const {
    // The float wins when both maps hold the name.
    if (auto it = floats.find(name); it != floats.end()) return it->second;
    if (auto it = ints.find(name); it != ints.end()) return static_cast<float>(it->second);
    return fallback;
}

bool Material::NeedsBlending() const {
    // The margin below 1 lets an alpha of 0.9995 still count as opaque.
    if (isTransparent || color().a < 0.999f || Number("_Invisible") > 0.f) return true;
    // Depends on a global, so the answer for an unchanged material can differ from one frame to
    // the next.
    return kind == ShaderKind::WallFade && Shader::GetGlobalInt("EnableFade") != 0;
}

namespace {

bool ParseShader(const nlohmann::json& j, ShaderKind& out, std::string& error) {
    // The comma expression assigns the message and then yields false, so a failure is reported and
    // returned in one statement.
    if (!j.is_string()) return error = ".shader: expected a text", false;
    const std::string name = j.get<std::string>();
    if (name == "Lit") out = ShaderKind::Lit;
    else if (name == "Unlit") out = ShaderKind::Unlit;
    else if (name == "WallFade") out = ShaderKind::WallFade;
    else return error = ".shader: unknown shader '" + name + "' (Lit, Unlit, WallFade)", false;
    return true;
}

bool ParseProperty(const std::string& key, const nlohmann::json& v, Material& out, std::string& error) {
    // Texture slots are the keys ending in "Tex"; a text anywhere else is a mistake.
    const bool textureSlot = key.size() > 3 && key.compare(key.size() - 3, 3, "Tex") == 0;
    if (v.is_string() && !textureSlot) return error = "." + key + ": expected a number or a colour", false;
    if (textureSlot) {
        if (!v.is_string()) return error = "." + key + ": expected a texture name", false;
        const std::string name = v.get<std::string>();
        if (!Texture::IsValidName(name)) return error = "." + key + ": '" + name + "' is not a texture name", false;
        return out.SetTexture(key, name), true;
    }
    // A whole number goes into both maps, so 1 is found by GetInt and GetFloat alike; 0.5 reaches
    // only the float map, and GetInt would return its fallback.
    if (v.is_number_integer()) {
        out.SetInt(key, v.get<int>());
        out.SetFloat(key, v.get<float>());
        return true;
    }
    if (v.is_number()) return out.SetFloat(key, v.get<float>()), true;
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Starting from ones leaves alpha at 1 when only three components are given: [1, 0, 0]
        // becomes opaque red.
        glm::vec4 c(1.f);
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return error = "." + key + ": expected numbers", false;
            c[static_cast<int>(i)] = v[i].get<float>();
        }
        return out.SetColor(key, c), true;
    }
    return error = "." + key + ": expected a number or a colour", false;
}

}  // namespace

bool Material::FromJson(const nlohmann::json& j, Material& out, std::string& error) {
    if (!j.is_object()) return error = "expected a material object", false;
    // Values are written into `out` as the keys are met; whatever the object does not mention
    // keeps the value `out` already had.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "shader") {
            if (!ParseShader(it.value(), out.kind, error)) return false;
        } else if (key == "transparent") {
            if (!it.value().is_boolean()) return error = ".transparent: expected a boolean", false;
            out.isTransparent = it.value().get<bool>();
        } else if (!key.empty() && key[0] == '_') {
            if (!ParseProperty(key, it.value(), out, error)) return false;
        } else {
            return error = "." + key + ": unknown material field", false;
        }
    }
    return true;
}

nlohmann::json Material::Dump() const {
    // Not the form FromJson reads: the shader is written as its enum number and the properties are
    // grouped by map, with no group for an empty map.
    nlohmann::json out{{"shader", static_cast<int>(kind)}, {"transparent", isTransparent}};
    for (const auto& [name, v] : floats) out["floats"][name] = v;
    for (const auto& [name, v] : ints) out["ints"][name] = v;
    for (const auto& [name, c] : colors) out["colors"][name] = {c.r, c.g, c.b, c.a};
    for (const auto& [name, t] : textures) out["textures"][name] = t;
    return out;
}

}  // namespace eng
