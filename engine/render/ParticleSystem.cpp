/*
 * Steps particles on the CPU and turns the live ones into a mesh of camera-facing quads. Play,
 * Emit and Simulate share one particle list, and maxParticles caps it whichever of them adds to
 * it. Simulate must run once per step for particles to age; BuildBillboards only reads the list,
 * so it can run once per camera. Enabling and disabling put the system in and out of the list that
 * SimulateAll walks.
 */
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"

namespace eng {
namespace {
constexpr float kGravity = 9.81f;
}  // namespace

ParticleSystem::~ParticleSystem() { RenderList<ParticleSystem>::Remove(this); }
void ParticleSystem::OnEnable() { RenderList<ParticleSystem>::Add(this); }
void ParticleSystem::OnDisable() { RenderList<ParticleSystem>::Remove(this); }

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Playing an already playing system keeps its cycle, as a repeated trigger should not re-burst.
    if (playing) return;
    playing = true;
    cycleTime = 0.f;
    emitDebt = 0.f;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) particles.clear();
}

glm::vec3 ParticleSystem::RandomDirection() {
    // Uniform over the spherical cap of half-angle spreadAngle around +Y.
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const float cosMax = std::cos(glm::radians(std::clamp(spreadAngle, 0.f, 180.f)));
    // A cap's area grows evenly with the cosine of its angle, so drawing the cosine evenly avoids
    // crowding at the axis. With spreadAngle 60, cosMax is 0.5 and a draw of 0.5 gives cosT 0.75.
    const float cosT = 1.f - unit(noise) * (1.f - cosMax);
    const float sinT = std::sqrt(std::max(0.f, 1.f - cosT * cosT));
    const float phi = glm::two_pi<float>() * unit(noise);
    return glm::vec3(sinT * std::cos(phi), cosT, sinT * std::sin(phi));
}

void ParticleSystem::Emit(int count) {
    const glm::vec3 origin = transform().position();
    const glm::quat rot = transform().rotation();
    // Speed and lifetime are fixed here at birth, while BuildBillboards reads sizes and colours
    // afresh, so changing those alters particles already in flight.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        particles.push_back(Particle{origin, rot * RandomDirection() * startSpeed, 0.f, startLifetime});
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    // Dead particles go before new ones are emitted, which frees their room under maxParticles.
    // New ones join after the loop above, so they keep age 0 until the next step.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing) return;
    cycleTime += dt;
    // The fraction of a particle is carried over. At a rate of 10 and steps of 0.016 the debt
    // grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
    emitDebt += emissionRate * dt;
    const int due = static_cast<int>(emitDebt);
    emitDebt -= float(due);
    Emit(due);
    if (cycleTime >= duration) {
        if (!looping) {
            playing = false;
        } else {
            // Subtracting rather than zeroing keeps the overshoot, so the loop period does not
            // drift with the step length.
            cycleTime -= duration;
            Emit(burstCount);
        }
    }
}

void ParticleSystem::SimulateAll(float dt) {
    // A system may stop or destroy another from nowhere here, but copying keeps the walk safe anyway.
    const std::vector<ParticleSystem*> all = RenderList<ParticleSystem>::All();
    for (ParticleSystem* s : all) s->Simulate(dt);
}

void ParticleSystem::BuildBillboards(const glm::vec3& cameraRight, const glm::vec3& cameraUp, Mesh& out) const {
    std::vector<glm::vec3> verts;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> tris;
    verts.reserve(particles.size() * 4);
    for (const Particle& p : particles) {
        // A particle without a lifetime takes the end look, which also avoids dividing by zero.
        const float t = p.lifetime > 0.f ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
        const float half = 0.5f * (startSize + (endSize - startSize) * t);
        const glm::vec4 c = startColor + (endColor - startColor) * t;
        const glm::vec3 r = cameraRight * half, u = cameraUp * half;
        const uint32_t b = static_cast<uint32_t>(verts.size());
        verts.insert(verts.end(), {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u});
        colors.insert(colors.end(), {c, c, c, c});
        uvs.insert(uvs.end(), {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)});
        tris.insert(tris.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    out.SetVertices(std::move(verts));
    out.SetColors(std::move(colors));
    out.SetUVs(std::move(uvs));
    out.SetTriangles(std::move(tris));
}

}  // namespace eng
