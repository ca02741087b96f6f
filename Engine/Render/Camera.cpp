/*
 * Picks the main camera and converts between world points, viewport or screen points, and rays.
 * Enabled cameras register themselves in a shared render list, which Main searches in list order.
 * Projection and ViewportPointToRay use the same field of view and aspect, so a ray passes through
 * the points that project to its viewport position. The aspect comes from the size last given to
 * SetPixelSize, which must be current before points are converted.
 */
#include "Engine/Render/Camera.h"

#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Values/Math.h"

namespace Engine {

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::_fieldOfView)
        .Field("near", &Camera::_near)
        .Field("far", &Camera::_far)
        .Field("clearColor", &Camera::_clearColor)
        .Field("layerMask", &Camera::_layerMask)
        .Field("layerCullDistances", &Camera::_layerCullDistances)
        .Field("target", &Camera::_target)
        .Field("depth", &Camera::_depth)
        .Operation("SetFieldOfView", &Camera::SetFieldOfView);
}

Camera* Camera::Main() {
    Camera* intoWindow = nullptr;
    // A tagged camera wins at once, even one that draws into a texture; the first camera without a
    // target is only remembered in case no tag turns up.
    for (const Ref<Camera>& camera : RenderList<Camera>::Items()) {
        if (!camera) continue;
        if (camera->GetEntity().Tag() == "MainCamera") return camera.Get();
        if (!intoWindow && !camera->Target()) intoWindow = camera.Get();
    }
    return intoWindow;
}

void Camera::Enabled() {
    RenderList<Camera>::Add(this);
}

void Camera::Disabled() {
    RenderList<Camera>::Remove(this);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // The negated comparisons also refuse NaN, and equal planes throw; both fields keep their old
    // values then.
    if (!(nearPlane > 0) || !(farPlane > nearPlane)) throw std::invalid_argument("clip planes out of order");
    _near = nearPlane;
    _far = farPlane;
}

float Camera::CullDistance(int layer) const {
    // With distances {0, 200} and a far plane of 1500, layer 1 gives 200, while layer 0 (zero) and
    // layer 5 (past the end) give 1500.
    if (layer >= 0 && static_cast<size_t>(layer) < _layerCullDistances.size() &&
        _layerCullDistances[layer] > 0)
        return std::min(_layerCullDistances[layer], _far);
    return _far;
}

void Camera::SetPixelSize(int width, int height) {
    // At least one pixel each way keeps Aspect and ScreenPointToRay from dividing by zero.
    _pixelWidth = std::max(width, 1);
    _pixelHeight = std::max(height, 1);
}

glm::mat4 Camera::View() const {
    const Transform& t = GetTransform();
    // The inverse of the camera's pose without scale: camera space is x right, y up, z forward.
    glm::mat4 pose = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::Projection() const {
    return glm::perspectiveLH_NO(_fieldOfView * Deg2Rad, Aspect(), _near, _far);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 eye = View() * glm::vec4(world, 1);
    const glm::vec4 clip = Projection() * eye;
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, eye.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(_pixelWidth), v.y * static_cast<float>(_pixelHeight), v.z};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    const float tanHalf = std::tan(_fieldOfView * Deg2Rad * 0.5f);
    // A point on the plane one unit ahead: at 90 degrees and aspect 2, viewport (1, 0.5) gives (2,
    // 0, 1).
    const glm::vec3 local((viewport.x * 2 - 1) * tanHalf * Aspect(), (viewport.y * 2 - 1) * tanHalf, 1);
    const Transform& t = GetTransform();
    return {t.Position(), Normalize(t.Rotation() * local)};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return ViewportPointToRay(
        {screen.x / static_cast<float>(_pixelWidth), screen.y / static_cast<float>(_pixelHeight)});
}

}  // namespace Engine
