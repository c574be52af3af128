/*
 * Stores named float and int values per App; each call goes through State(), so it acts on the App
 * that is current then.
 */
#include "engine/render/Shader.h"

#include <unordered_map>

#include "engine/core/EngineServices.h"

namespace eng {
namespace {

// The current App's global shader values.
struct ShaderGlobals {
    std::unordered_map<std::string, float> floats;
    // Kept apart from floats: a name set only as an int still reads 0 as a float.
    std::unordered_map<std::string, int> ints;
};

ShaderGlobals& State() { return EngineServices::Current().Get<ShaderGlobals>(); }

}  // namespace

void Shader::SetGlobalFloat(const std::string& name, float value) { State().floats[name] = value; }

void Shader::SetGlobalInt(const std::string& name, int value) { State().ints[name] = value; }

float Shader::GetGlobalFloat(const std::string& name) {
    // Looked up with find, since operator[] would add an entry for an unset name.
    const auto& floats = State().floats;
    auto it = floats.find(name);
    return it == floats.end() ? 0.f : it->second;
}

int Shader::GetGlobalInt(const std::string& name) {
    const auto& ints = State().ints;
    auto it = ints.find(name);
    return it == ints.end() ? 0 : it->second;
}

void Shader::Reset() { State() = ShaderGlobals{}; }

}  // namespace eng
