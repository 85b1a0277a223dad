/*
 * Keeps one process-wide list of enabled virtual cameras and picks a given engine's winner from
 * it. Enabling stamps a camera with a growing number that settles ties in priority, and UpdatePose
 * moves the camera only when asked.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// Enabled virtual cameras of every engine; queries keep those of the engine asked about.
std::vector<VirtualCamera*>& EnabledCameras() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

void Forget(const VirtualCamera* camera) {
    std::erase(EnabledCameras(), camera);
}

}  // namespace

// The list holds raw pointers, so a camera must leave it before its memory goes; forgetting an
// absent one does nothing.
VirtualCamera::~VirtualCamera() {
    Forget(this);
}

void VirtualCamera::OnEnable() {
    static std::uint64_t enableCount = 0;
    enableOrder_ = ++enableCount;
    Forget(this);
    EnabledCameras().push_back(this);
}

void VirtualCamera::OnDisable() {
    Forget(this);
}

CameraPose VirtualCamera::UpdatePose() {
    Transform& transform = GetTransform();
    // Following comes first because LookAt must aim from the new position.
    if (const SceneObject* target = follow.Get()) {
        const Transform& followed = target->GetTransform();
        transform.SetPosition(followed.Position() + followed.Rotation() * followOffset);
    }
    if (const SceneObject* target = lookAt.Get()) {
        transform.LookAt(target->GetTransform().Position());
    }
    return {transform.Position(), transform.Rotation(), fieldOfView};
}

VirtualCamera* VirtualCamera::Highest(Engine& engine) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : EnabledCameras()) {
        if (&camera->GetEngine() != &engine) continue;
        // With priorities 10 and 10 and stamps 3 and 7, the camera stamped 7 wins wherever it
        // stands in the list.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->enableOrder_ > best->enableOrder_)) {
            best = camera;
        }
    }
    return best;
}

}  // namespace engine
