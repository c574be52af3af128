#pragma once
#include <glm/glm.hpp>

namespace eng {

// An axis-aligned box in world space: what colliders report as their extent, what the nav baker and
// broad tests read. An empty Bounds (never grown) has min > max.
struct Bounds {
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};

    [[nodiscard]] static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
        return Bounds{center - size * 0.5f, center + size * 0.5f};
    }
    [[nodiscard]] static Bounds Empty() { return Bounds{glm::vec3(1e30f), glm::vec3(-1e30f)}; }

    [[nodiscard]] glm::vec3 center() const { return (min + max) * 0.5f; }
    [[nodiscard]] glm::vec3 size() const { return max - min; }
    [[nodiscard]] glm::vec3 extents() const { return (max - min) * 0.5f; }
    [[nodiscard]] bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    [[nodiscard]] bool Contains(const glm::vec3& p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
    [[nodiscard]] bool Intersects(const Bounds& o) const {
        return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::greaterThanEqual(max, o.min));
    }
    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Bounds& o) {
        if (o.IsEmpty()) return;
        Encapsulate(o.min);
        Encapsulate(o.max);
    }
};

}  // namespace eng
