#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace engine {

class Engine;
class RenderTexture;

// What a camera fills its viewport with before drawing.
enum class CameraClear {
    Sky,         // the render settings' sky colour
    SolidColor,  // backgroundColor
    DepthOnly,   // keeps the colour of cameras drawn before it
};

// Sees the world from its object's transform: looking along Forward() with Up() up and +X to
// the right on screen. Screen points are pixels of the engine's Screen with the origin at the
// bottom-left corner and y up; their z is the distance in metres in front of the camera.
// Main thread only.
class Camera : public Component {
public:
    Camera() = default;
    ~Camera() override;

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float orthographicSize = 5.0f;  // half the view's height, metres (orthographic)
    float nearClip = 0.3f;          // metres
    float farClip = 1000.0f;
    // The near plane of the pass that draws the "FirstPerson" layer over the world (see
    // Renderer), close enough for arms and held things a hand's breadth from the eye.
    float firstPersonNearClip = 0.01f;
    // The part of the screen (or of the target texture) drawn into, as fractions: x, y (from the
    // bottom-left), width, height.
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    // When set, the camera draws into this texture every frame instead of onto the screen, and
    // its screen points are pixels of the texture.
    std::shared_ptr<RenderTexture> targetTexture;
    // Layers whose renderers this camera draws.
    std::uint32_t cullingMask = Layers::kAll;
    CameraClear clear = CameraClear::Sky;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Cameras draw in increasing depth; a higher one draws over a lower one.
    int depth = 0;

    // World to camera space: x right, y up, z forward (the transform's scale is ignored).
    [[nodiscard]] glm::mat4 ViewMatrix() const;
    // Camera space to OpenGL clip space for a viewport of this width-to-height ratio.
    [[nodiscard]] glm::mat4 ProjectionMatrix(float aspect) const {
        return ProjectionBetween(aspect, nearClip, farClip);
    }
    // The same between other clipping planes (metres).
    [[nodiscard]] glm::mat4 ProjectionBetween(float aspect, float nearPlane, float farPlane) const;
    // For the viewport on the engine's Screen.
    [[nodiscard]] glm::mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    // The viewport in screen (or target texture) pixels: x, y, width, height.
    [[nodiscard]] glm::vec4 PixelRect() const;
    [[nodiscard]] float Aspect() const;

    // A point behind the camera comes back with a negative z (and x, y mirrored through the eye,
    // as the projection gives them): test z before placing anything at the result.
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Like WorldToScreenPoint with x and y as fractions of the viewport.
    [[nodiscard]] glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The world point `screen.z` metres in front of the camera under that screen pixel.
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through the screen point, direction of unit length.
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screen) const;
    [[nodiscard]] Ray ViewportPointToRay(const glm::vec2& viewportPoint) const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera drawing onto
    // the screen, else null.
    [[nodiscard]] static Camera* Main(Engine& engine);
    // The enabled cameras of `engine`, in the order they were enabled.
    [[nodiscard]] static std::vector<Camera*> AllCameras(Engine& engine);

protected:
    // Derived cameras call these: they keep the list Main() reads.
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] glm::vec3 ViewportToWorld(const glm::vec3& viewportPoint) const;
};

}  // namespace engine
