/*
 * Turns camera settings and a transform into matrices, and converts points between world, viewport
 * and screen. World to screen goes through the view and projection matrices and then the pixel
 * rectangle; the way back undoes the rectangle first and then unprojects. Rays are built from two
 * such unprojected points. A process-wide list, kept by OnEnable, OnDisable and the destructor,
 * answers which cameras an engine has.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/RenderTexture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// Enabled cameras of every engine; each query keeps those of the engine asked about.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Keeps a perspective divide finite for a point in the eye's own plane.
float SafeW(float w) {
    // The sign is kept, so a point just behind the eye stays mirrored: -1e-9 becomes -1e-6, while
    // 0 becomes 1e-6.
    constexpr float kMin = 1e-6f;
    if (std::abs(w) >= kMin) return w;
    return w < 0.0f ? -kMin : kMin;
}

// Keeps the order of the remaining cameras, which Main() and AllCameras() rely on, and does
// nothing for a camera not in the list.
void Forget(const Camera* camera) {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

}  // namespace

Camera::~Camera() {
    // The list holds raw pointers, so a camera destroyed while still listed would leave a dangling
    // one behind.
    Forget(this);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform.Position()) *
                           glm::mat4_cast(transform.Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionBetween(float aspect, float nearClipPlane, float farClipPlane) const {
    // Written as a negation so that a NaN aspect is replaced too, not only zero and negative ones.
    if (!(aspect > 0.0f)) aspect = 1.0f;
    // The planes can never coincide, which would divide by zero in the projection: near 0 and far
    // 0 become 0.0001 and 0.0011.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    // Left-handed: camera space looks down +z, which keeps +x on the right of the screen.
    if (orthographic) {
        const float halfHeight = orthographicSize;
        const float halfWidth = halfHeight * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    }
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, nearPlane, farPlane);
}

glm::vec4 Camera::PixelRect() const {
    const glm::vec2 screen =
        targetTexture ? glm::vec2(targetTexture->Size()) : Screen::SizeOf(GetEngine());
    // A viewport of (0.5, 0, 0.5, 1) on a 1920x1080 screen gives (960, 0, 960, 1080), so Aspect()
    // is about 0.89.
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.z * screen.x,
            viewport.w * screen.y};
}

float Camera::Aspect() const {
    const glm::vec4 rect = PixelRect();
    return rect.w > 0.0f ? rect.z / rect.w : 1.0f;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // An orthographic projection leaves w at 1, so only perspective needs the guarded divide. The
    // returned z is the camera-space distance, not the projected depth.
    const float w = orthographic ? 1.0f : SafeW(clip.w);
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 point = WorldToViewportPoint(world);
    const glm::vec4 rect = PixelRect();
    return {rect.x + point.x * rect.z, rect.y + point.y * rect.w, point.z};
}

glm::vec3 Camera::ViewportToWorld(const glm::vec3& viewportPoint) const {
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const glm::vec2 ndc = glm::vec2(viewportPoint) * 2.0f - 1.0f;
    // Depths -1 and 1 are the near and far planes of the projections used here. Unprojecting both
    // gives the line of sight for perspective and orthographic cameras alike.
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
    // Walk along the line until the point is `z` metres in front of the eye.
    const glm::vec3 forward = GetTransform().Forward();
    const float fromDepth = glm::dot(from - GetTransform().Position(), forward);
    const float step = glm::dot(to - from, forward);
    // With planes at 0.3 and 1000 and a wanted depth of 10, t is 9.7 / 999.7, about 0.0097. Depths
    // outside the planes extrapolate along the same line.
    const float t = std::abs(step) > 1e-9f ? (viewportPoint.z - fromDepth) / step : 0.0f;
    return from + (to - from) * t;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec4 rect = PixelRect();
    // A viewport without width or height has no fraction to compute, so its middle is used.
    const glm::vec2 fraction{rect.z > 0.0f ? (screen.x - rect.x) / rect.z : 0.5f,
                             rect.w > 0.0f ? (screen.y - rect.y) / rect.w : 0.5f};
    return ViewportToWorld({fraction, screen.z});
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewportPoint) const {
    // The near distance has the same lower limit as in ProjectionBetween(), so the ray starts on
    // the plane actually drawn from. The second point, one metre deeper, only serves to give the
    // direction.
    const glm::vec3 from = ViewportToWorld({viewportPoint, std::max(nearClip, 1e-4f)});
    const glm::vec3 to = ViewportToWorld({viewportPoint, std::max(nearClip, 1e-4f) + 1.0f});
    return {from, glm::normalize(to - from)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec4 rect = PixelRect();
    const glm::vec2 fraction{rect.z > 0.0f ? (screen.x - rect.x) / rect.z : 0.5f,
                             rect.w > 0.0f ? (screen.y - rect.y) / rect.w : 0.5f};
    return ViewportPointToRay(fraction);
}

Camera* Camera::Main(Engine& engine) {
    Camera* first = nullptr;
    for (Camera* camera : EnabledCameras()) {
        if (&camera->GetEngine() != &engine) continue;
        // A tagged camera wins even when it draws into a texture; the fallback has to draw onto
        // the screen.
        if (camera->Owner().CompareTag("MainCamera")) return camera;
        if (!first && !camera->targetTexture) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::AllCameras(Engine& engine) {
    std::vector<Camera*> result;
    for (Camera* camera : EnabledCameras()) {
        if (&camera->GetEngine() == &engine) result.push_back(camera);
    }
    return result;
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

}  // namespace engine
