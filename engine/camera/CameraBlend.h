#pragma once

namespace engine {

enum class CameraBlendStyle {
    Cut,        // the new view at once
    EaseInOut,  // from the old view to the new one over `duration`, starting and ending gently
};

// How a camera brain goes over from one virtual camera to the next.
struct CameraBlend {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float duration = 2.0f;  // seconds of scaled time; 0 or less is a cut
};

}  // namespace engine
