#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

struct PhysicsScene;
struct BodyEntry;

// Moves a dynamic body that was given a MovePosition target the way a character walks: its shapes
// are swept towards the target, stop a hair before the first solid in the way and slide along it
// for the rest of the move (a few times, for corners), then are pushed out of anything they still
// overlap. Dynamic bodies in the way (door leaves) get an impulse so they swing aside. Sweeps never
// skip a wall, however thin or however fast the body goes.
class CharacterMover {
public:
    struct Result {
        glm::vec3 position{0.f};
        bool blocked = false;
    };

    [[nodiscard]] static Result Move(PhysicsScene& scene, BodyEntry& body, const glm::vec3& from,
                                     const glm::quat& rotation, const glm::vec3& target, float dt);

private:
    struct Hit {
        bool found = false;
        float fraction = 1.f;
        glm::vec3 normal{0.f};
        glm::vec3 point{0.f};
        const void* object = nullptr;
    };

    [[nodiscard]] static Hit Sweep(PhysicsScene& scene, BodyEntry& body, const glm::vec3& from,
                                   const glm::quat& rotation, const glm::vec3& to);
    static void Push(const Hit& hit, const glm::vec3& blockedMove, float dt);
    [[nodiscard]] static glm::vec3 Depenetrate(PhysicsScene& scene, BodyEntry& body, glm::vec3 position,
                                               const glm::quat& rotation);
};

}  // namespace eng
