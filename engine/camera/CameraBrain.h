#pragma once

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Notice.h"

namespace engine {

class VirtualCamera;

// Sits on the object that carries the rendering Camera and shows the virtual cameras: in its late
// step it picks the highest-priority enabled virtual camera (among equals the one enabled last),
// goes over to a new one with `defaultBlend` (or cuts to a camera marked `cutIn`), and writes the
// view to its own transform (world pose) and to the Camera's field of view when the object has a
// Camera. Blends run in scaled time and start from the view shown when the change happened, so an
// interrupted blend and a destroyed camera never make the view jump. The very first camera is shown
// at once.
class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;
    // (from, to) after each change of camera, with the new blend already under way; `from` is
    // null for the first camera and for one that was destroyed.
    Notice<VirtualCamera*, VirtualCamera*> cameraActivated;

    // Null before the first late step, and when no virtual camera is enabled.
    [[nodiscard]] VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    [[nodiscard]] bool IsBlending() const { return blending_; }
    // Seconds the running blend lasts in all; 0 when not blending.
    [[nodiscard]] float ActiveBlendDuration() const { return blending_ ? blendDuration_ : 0.0f; }

protected:
    void OnLateFrame() override;

private:
    void Activate(VirtualCamera* camera);
    void Show(const CameraPose& pose);

    Ref<VirtualCamera> active_;
    bool shown_ = false;
    CameraPose last_;  // the view written last
    bool blending_ = false;
    CameraPose blendFrom_;
    float blendTime_ = 0.0f;
    float blendDuration_ = 0.0f;
};

}  // namespace engine
