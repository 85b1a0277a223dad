/*
 * Drives the real camera from the virtual ones, once per late frame: pick the best camera, switch
 * if it changed, then write either its pose or a mix with the pose the blend started from. Show()
 * records each written pose, and the next blend starts there.
 */
#include "engine/camera/CameraBrain.h"

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Easing.h"
#include "engine/core/Time.h"

namespace engine {

void CameraBrain::OnLateFrame() {
    // Advanced before a possible switch, so a blend that starts in this frame begins at exactly 0.
    if (blending_) blendTime_ += GetTime().DeltaTime();
    VirtualCamera* best = VirtualCamera::Highest(GetEngine());
    if (best != active_.Get()) Activate(best);
    VirtualCamera* camera = active_.Get();
    if (!camera) return;
    // Updated during a blend as well, so the blend heads for where the camera is now.
    const CameraPose target = camera->UpdatePose();
    if (blending_ && blendTime_ >= blendDuration_) blending_ = false;
    if (!blending_) {
        Show(target);
        return;
    }
    const float t = ApplyEase(Ease::InOut, blendTime_ / blendDuration_);
    Show({glm::mix(blendFrom_.position, target.position, t),
          glm::slerp(blendFrom_.rotation, target.rotation, t),
          glm::mix(blendFrom_.fieldOfView, target.fieldOfView, t)});
}

void CameraBrain::Activate(VirtualCamera* camera) {
    VirtualCamera* from = active_.Get();
    active_ = camera;
    if (!camera) {
        blending_ = false;
        return;
    }
    blending_ = shown_ && !camera->cutIn && defaultBlend.style == CameraBlendStyle::EaseInOut &&
                defaultBlend.duration > 0.0f;
    blendFrom_ = last_;
    blendTime_ = 0.0f;
    blendDuration_ = blending_ ? defaultBlend.duration : 0.0f;
    // Invoked last, so listeners already see the new camera and blend state.
    cameraActivated.Invoke(from, camera);
}

void CameraBrain::Show(const CameraPose& pose) {
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
    last_ = pose;
    shown_ = true;
}

}  // namespace engine
