#pragma once
#include <glm/glm.hpp>

#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"

namespace eng {

// Round billboard particles thrown out of the object along its +Y, inside a cone of `spreadAngle`
// degrees (180 throws them every way). Play starts a cycle of `duration` seconds: a burst of
// `burstCount` at once, then `emissionRate` per second; a looping system starts the next cycle
// itself. Stop ends emission and lets live particles run out their `startLifetime`. Colour and
// size fade from the start to the end values over each particle's life. Particles live in world
// space and advance in scaled time, in the frame's animation phase.
class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
    };

    ~ParticleSystem() override;

    void Play();
    // Ends emission; with `clear` the live particles vanish at once too.
    void Stop(bool clear = false);
    void Emit(int count);
    void Clear() { particles.clear(); }
    [[nodiscard]] bool isPlaying() const { return playing; }
    [[nodiscard]] bool isAlive() const { return playing || !particles.empty(); }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles.size()); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return particles; }

    void Simulate(float dt);
    // Advances every enabled system by the frame's scaled delta.
    static void SimulateAll(float dt);
    // Camera-facing quads of the live particles, with per-vertex colour and uv for the round cut.
    void BuildBillboards(const glm::vec3& cameraRight, const glm::vec3& cameraUp, Mesh& out) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    float duration = 1.f;
    bool looping = false;
    bool playOnAwake = true;
    float startLifetime = 1.f;
    float startSpeed = 2.f;
    float startSize = 0.2f;
    float endSize = 0.05f;
    glm::vec4 startColor{1.f, 0.9f, 0.4f, 1.f};
    glm::vec4 endColor{1.f, 0.3f, 0.1f, 0.f};
    float gravityModifier = 0.f;
    float emissionRate = 0.f;
    int burstCount = 30;
    int maxParticles = 500;
    float spreadAngle = 180.f;

    int liveListIndex = -1;

private:
    glm::vec3 RandomDirection();

    std::vector<Particle> particles;
    std::minstd_rand noise{0x5eedu};
    float cycleTime = 0.f;
    float emitDebt = 0.f;
    bool playing = false;
};

}  // namespace eng
