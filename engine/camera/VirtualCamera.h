#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"

namespace engine {

class Engine;

// A view the camera brain may show: its object's transform, optionally following and looking at
// targets, with a field of view. While enabled on an active object it competes by priority; the
// brain shows the highest, and among equals the one enabled last. Main thread only.
class VirtualCamera : public Component {
public:
    VirtualCamera() = default;
    ~VirtualCamera() override;

    int priority = 10;
    float fieldOfView = 60.0f;  // vertical, degrees
    // When set, the camera sits at the target's position plus `followOffset` in the target's
    // own axes.
    Ref<SceneObject> follow;
    glm::vec3 followOffset{0.0f};
    // When set, the camera turns to face the target's position.
    Ref<SceneObject> lookAt;
    // The brain cuts to this camera instead of blending (a cut-scene's shots).
    bool cutIn = false;

    // Moves this object's transform after its follow and look-at targets, then returns the view.
    CameraPose UpdatePose();

    // The enabled virtual camera of `engine` with the highest priority, among equals the one
    // enabled last; null when there is none.
    [[nodiscard]] static VirtualCamera* Highest(Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t enableOrder_ = 0;
};

}  // namespace engine
