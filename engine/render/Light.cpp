/*
 * Enabled lights register in a shared list, and the one at its front serves as the main light.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"

namespace eng {
// Leaving the list here too keeps it from holding a destroyed light.
Light::~Light() { RenderList<Light>::Remove(this); }
void Light::OnEnable() { RenderList<Light>::Add(this); }
void Light::OnDisable() { RenderList<Light>::Remove(this); }

Light* Light::main() {
    const auto& all = RenderList<Light>::All();
    return all.empty() ? nullptr : all.front();
}

glm::vec3 Light::direction() const { return glm::normalize(transform().forward()); }

}  // namespace eng
