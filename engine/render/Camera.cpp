/*
 * Converts points between world, viewport and screen space and turns screen positions into rays.
 * The matrices are rebuilt on each call from the transform, the public fields and the current
 * screen size, so nothing needs refreshing after a change. Enabling and disabling keep the
 * camera's entry in RenderList, which main searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"

namespace eng {
Camera::~Camera() { RenderList<Camera>::Remove(this); }
void Camera::OnEnable() { RenderList<Camera>::Add(this); }
void Camera::OnDisable() { RenderList<Camera>::Remove(this); }

Camera* Camera::main() {
    const auto& all = RenderList<Camera>::All();
    for (Camera* c : all)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Left-handed view space: x right, y up, z along the view. Scale never distorts a view.
    const Transform& t = transform();
    return glm::lookAtLH(t.position(), t.position() + t.forward(), t.up());
}

float Camera::aspect() const {
    const glm::vec2 size = pixelSize();
    return size.y > 0.f ? size.x / size.y : 1.f;
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec2 Camera::pixelRectOrigin() const {
    return glm::vec2(rect.x * float(Screen::width()), rect.y * float(Screen::height()));
}

glm::vec2 Camera::pixelSize() const {
    return glm::vec2(rect.z * float(Screen::width()), rect.w * float(Screen::height()));
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.f);
    const glm::vec4 clip = projectionMatrix() * view;
    // clip.w equals the view depth here, so near zero the point lies in the camera's own plane and
    // has no projection; the viewport centre stands in. Behind the camera w is negative and x and
    // y come out mirrored, so check z before using them.
    if (std::abs(clip.w) < 1e-9f) return glm::vec3(0.5f, 0.5f, view.z);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::vec3(ndc * 0.5f + 0.5f, view.z);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    // Back along the frustum: at distance z the half height is z * tan(fov / 2).
    const float halfH = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec2 ndc = glm::vec2(viewport) * 2.f - 1.f;
    // With a 60 degree field of view, aspect 2 and viewport (1, 0.5, 10), halfH is about 0.577 and
    // the view-space point about (11.55, 0, 10).
    const glm::vec3 view(ndc.x * halfH * aspect() * viewport.z, ndc.y * halfH * viewport.z, viewport.z);
    return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(view, 1.f));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return glm::vec3(pixelRectOrigin() + glm::vec2(v) * pixelSize(), v.z);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    // At least one pixel each way, so an empty rect cannot cause a division by zero.
    const glm::vec2 size = glm::max(pixelSize(), glm::vec2(1.f));
    return glm::vec3((glm::vec2(screen) - pixelRectOrigin()) / size, screen.z);
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const glm::vec3 nearPoint = ViewportToWorldPoint(glm::vec3(viewport, nearClipPlane));
    // A second point one unit deeper on the same line of sight gives the direction, whatever
    // farClipPlane is.
    const glm::vec3 farPoint = ViewportToWorldPoint(glm::vec3(viewport, nearClipPlane + 1.f));
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint(glm::vec3(screen, 0.f))));
}

}  // namespace eng
