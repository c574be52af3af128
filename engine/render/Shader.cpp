/*
 * Looks up and clears the global shader numbers; a name that is not set reads as 0 without being
 * added.
 */
#include "engine/render/Shader.h"

namespace eng {

float Shader::GetGlobalFloat(const std::string& name) {
    auto it = floats.find(name);
    return it == floats.end() ? 0.f : it->second;
}

int Shader::GetGlobalInt(const std::string& name) {
    auto it = ints.find(name);
    return it == ints.end() ? 0 : it->second;
}

void Shader::Reset() {
    floats.clear();
    ints.clear();
}

}  // namespace eng
