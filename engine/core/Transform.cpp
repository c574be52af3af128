/*
 * Derives world poses from the local position, rotation and scale by walking up the parent chain
 * on every call, so nothing here is cached. World setters convert their input into the parent's
 * space and end in the local setters, which also advance the change count. Hierarchy edits are
 * handed to the current World, which keeps both sides of a parent link and the active state in
 * step.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// fmod keeps the sign, so -90 first stays -90 and then becomes 270. Rounding noise just below a
// full turn snaps to 0: -0.0001 would otherwise read back as 359.9999.
float Normalise360(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d < 0.f) d += 360.f;
    if (d >= 359.9995f) d = 0.f;
    return d;
}

}  // namespace

glm::quat Transform::Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major, so m[c][r].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // This entry holds -sin(x). The clamp keeps rounding such as 1.0000001 from making asin return
    // NaN.
    const float sx = std::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sx);
    float y;
    float z;
    // Beyond about 89.7 degrees of pitch, y and z turn about the same axis and can't be told
    // apart. The other branch puts the whole turn in y: (90, 30, 10) reads back as (90, 20, 0).
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {Normalise360(glm::degrees(x)), Normalise360(glm::degrees(y)), Normalise360(glm::degrees(z))};
}

glm::quat Transform::LookRotation(const glm::vec3& forwardDir, const glm::vec3& upDir) {
    const float len = glm::length(forwardDir);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forwardDir / len;
    glm::vec3 r = glm::cross(upDir, f);
    // An up vector parallel to the view gives no right axis, so a world axis that is not parallel
    // to f stands in.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    World::Current().Reparent(*this, newParent, worldPositionStays);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return *t;
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A failed deeper search moves on to the next sibling, so with two children named "Body"
        // the one that holds "Head" is found.
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const { return World::Current().SiblingIndex(*this); }

void Transform::SetSiblingIndex(int index) { World::Current().SetSiblingIndex(*this, index); }

// The index is far past any real list; World clamps it to the end.
void Transform::SetAsLastSibling() { World::Current().SetSiblingIndex(*this, 1 << 30); }

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRot); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }

glm::mat4 Transform::localToWorldMatrix() const {
    // Read right to left: scale first, then rotate, then translate, all inside the parent's space.
    glm::mat4 local = glm::translate(glm::mat4(1.f), localPos) * glm::mat4_cast(localRot) *
                      glm::scale(glm::mat4(1.f), localScl);
    return parentTransform ? parentTransform->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
    return parentTransform ? parentTransform->TransformPoint(localPos) : localPos;
}

glm::quat Transform::rotation() const {
    return parentTransform ? glm::normalize(parentTransform->rotation() * localRot) : localRot;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }

glm::vec3 Transform::lossyScale() const {
    return parentTransform ? parentTransform->lossyScale() * localScl : localScl;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.f));
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    // Solves parent * local = world for local.
    SetLocalRotation(parentTransform ? glm::inverse(parentTransform->rotation()) * world : world);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetForward(const glm::vec3& direction) { SetRotation(LookRotation(direction)); }

void Transform::Translate(const glm::vec3& delta, bool inWorldSpace) {
    SetPosition(position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace) {
    const glm::quat q = Euler(eulerDegrees);
    // Multiplying on the left turns about world axes, on the right about the object's own axes.
    if (inWorldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRot * q);
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 d = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    if (glm::length(d) > 1e-6f) SetRotation(LookRotation(d, worldUp));
}

}  // namespace eng
