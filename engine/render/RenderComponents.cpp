/*
 * Tells the component registry which drawing components exist and which of their members it can
 * reach by name. RegisterRenderComponents makes one Register call per type, giving a type name and
 * a function that lists pairs of field name and member pointer. The member pointers are checked by
 * the compiler, while the strings are not, so a misspelt name builds without complaint.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShadowCaster.h"

namespace eng {

void RegisterRenderComponents(ComponentRegistry& registry) {
    // The function takes its argument as auto&, so the registry decides what kind of object
    // receives the fields. Field calls chain, each one being made on the result of the one before.
    registry.Register<Camera>("Camera", [](auto& f) {
        f.Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("clearFlags", &Camera::clearFlags)
            .Field("depth", &Camera::depth)
            .Field("rect", &Camera::rect)
            .Field("cullingMask", &Camera::cullingMask)
            .Field("drawOverInterface", &Camera::drawOverInterface);
    });
    registry.Register<Light>("Light",
                             [](auto& f) { f.Field("color", &Light::color).Field("intensity", &Light::intensity); });
    registry.Register<LineRenderer>("LineRenderer", [](auto& f) {
        f.Field("positions", &LineRenderer::positions)
            .Field("startWidth", &LineRenderer::startWidth)
            .Field("endWidth", &LineRenderer::endWidth)
            .Field("startColor", &LineRenderer::startColor)
            .Field("endColor", &LineRenderer::endColor)
            .Field("useWorldSpace", &LineRenderer::useWorldSpace)
            .Field("loop", &LineRenderer::loop)
            .Field("material", &LineRenderer::material);
    });
    // Only the primitive is registered here, so a mesh assigned in some other way is not described
    // by these fields.
    registry.Register<MeshFilter>("MeshFilter", [](auto& f) { f.Field("primitive", &MeshFilter::primitive); });
    registry.Register<MeshRenderer>("MeshRenderer", [](auto& f) {
        // The field name is independent of the member: "materials" stands for sharedMaterials.
        // Renaming a member in C++ therefore need not change the string.
        f.Field("materials", &MeshRenderer::sharedMaterials).Field("visible", &MeshRenderer::visible);
    });
    registry.Register<ShadowCaster>("ShadowCaster", [](auto& f) {
        f.Field("blobRadius", &ShadowCaster::blobRadius)
            .Field("blobMargin", &ShadowCaster::blobMargin)
            .Field("blobOpacity", &ShadowCaster::blobOpacity);
    });
    registry.Register<ParticleSystem>("ParticleSystem", [](auto& f) {
        // These are the settings a system starts from. Its running state, such as live particles
        // and cycle time, is private and cannot be named here, and liveListIndex is left out
        // although it is public.
        f.Field("duration", &ParticleSystem::duration)
            .Field("looping", &ParticleSystem::looping)
            .Field("playOnAwake", &ParticleSystem::playOnAwake)
            .Field("startLifetime", &ParticleSystem::startLifetime)
            .Field("startSpeed", &ParticleSystem::startSpeed)
            .Field("startSize", &ParticleSystem::startSize)
            .Field("endSize", &ParticleSystem::endSize)
            .Field("startColor", &ParticleSystem::startColor)
            .Field("endColor", &ParticleSystem::endColor)
            .Field("gravityModifier", &ParticleSystem::gravityModifier)
            .Field("emissionRate", &ParticleSystem::emissionRate)
            .Field("burstCount", &ParticleSystem::burstCount)
            .Field("maxParticles", &ParticleSystem::maxParticles)
            .Field("spreadAngle", &ParticleSystem::spreadAngle);
    });
}

}  // namespace eng
