#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

// Position, rotation and scale of a GameObject and its place in the hierarchy. Every GameObject has
// exactly one, created with it. Axes: +Y up, +Z forward, +X right; Euler angles are in degrees and
// apply Z, then X, then Y, and read back normalised to [0, 360).
class Transform final : public Component {
public:
    [[nodiscard]] Transform* parent() const { return parentTransform; }
    // Reparents; with worldPositionStays the world pose is kept, otherwise the local pose is.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    [[nodiscard]] Transform& root();
    [[nodiscard]] int childCount() const { return static_cast<int>(children.size()); }
    [[nodiscard]] Transform& GetChild(int index) const { return *children.at(static_cast<size_t>(index)); }
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    // Direct child by name, or a slash path like "Body/Head".
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& other) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    [[nodiscard]] glm::vec3 localPosition() const { return localPos; }
    [[nodiscard]] glm::quat localRotation() const { return localRot; }
    [[nodiscard]] glm::vec3 localScale() const { return localScl; }
    [[nodiscard]] glm::vec3 localEulerAngles() const;
    void SetLocalPosition(const glm::vec3& p) { localPos = p, ++changes; }
    void SetLocalRotation(const glm::quat& q) { localRot = glm::normalize(q), ++changes; }
    void SetLocalScale(const glm::vec3& s) { localScl = s, ++changes; }
    void SetLocalEulerAngles(const glm::vec3& degrees);

    [[nodiscard]] glm::vec3 position() const;
    [[nodiscard]] glm::quat rotation() const;
    [[nodiscard]] glm::vec3 eulerAngles() const;
    [[nodiscard]] glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    [[nodiscard]] glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    [[nodiscard]] glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    [[nodiscard]] glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    void SetForward(const glm::vec3& direction);

    [[nodiscard]] glm::mat4 localToWorldMatrix() const;
    [[nodiscard]] glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    [[nodiscard]] glm::vec3 InverseTransformDirection(const glm::vec3& world) const {
        return glm::inverse(rotation()) * world;
    }

    void Translate(const glm::vec3& delta, bool inWorldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace = false);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Grows whenever the local pose or the parent is set (even to the same value). A world pose
    // has not changed while the counts all along its parent chain have not: who caches something
    // placed by a transform compares counts instead of recomputing it.
    [[nodiscard]] uint32_t changeCount() const { return changes; }

    // The Euler convention above (Z, then X, then Y, in degrees), usable anywhere.
    [[nodiscard]] static glm::quat Euler(const glm::vec3& degrees);
    [[nodiscard]] static glm::vec3 ToEuler(const glm::quat& q);
    [[nodiscard]] static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

private:
    friend class GameObject;
    friend class World;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    glm::vec3 localPos{0.f};
    glm::quat localRot{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScl{1.f};
    uint32_t changes = 0;
};

}  // namespace eng
