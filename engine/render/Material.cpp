#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace eng {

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
    return floats.count(name) || ints.count(name) || colors.count(name);
}

float Material::Number(const std::string& name, float fallback) const {
    if (auto it = floats.find(name); it != floats.end()) return it->second;
    if (auto it = ints.find(name); it != ints.end()) return static_cast<float>(it->second);
    return fallback;
}

bool Material::NeedsBlending() const {
    if (isTransparent || color().a < 0.999f || Number("_Invisible") > 0.f) return true;
    return kind == ShaderKind::WallFade && Shader::GetGlobalInt("EnableFade") != 0;
}

namespace {

bool ParseShader(const nlohmann::json& j, ShaderKind& out, std::string& error) {
    if (!j.is_string()) return error = ".shader: expected a text", false;
    const std::string name = j.get<std::string>();
    if (name == "Lit") out = ShaderKind::Lit;
    else if (name == "Unlit") out = ShaderKind::Unlit;
    else if (name == "WallFade") out = ShaderKind::WallFade;
    else return error = ".shader: unknown shader '" + name + "' (Lit, Unlit, WallFade)", false;
    return true;
}

bool ParseProperty(const std::string& key, const nlohmann::json& v, Material& out, std::string& error) {
    if (v.is_number_integer()) {
        out.SetInt(key, v.get<int>());
        out.SetFloat(key, v.get<float>());
        return true;
    }
    if (v.is_number()) return out.SetFloat(key, v.get<float>()), true;
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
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
    nlohmann::json out{{"shader", static_cast<int>(kind)}, {"transparent", isTransparent}};
    for (const auto& [name, v] : floats) out["floats"][name] = v;
    for (const auto& [name, v] : ints) out["ints"][name] = v;
    for (const auto& [name, c] : colors) out["colors"][name] = {c.r, c.g, c.b, c.a};
    return out;
}

}  // namespace eng
