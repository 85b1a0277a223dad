#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Keeps an object active while a cut-scene's time lies in [start, end) seconds, and inactive
// otherwise. An object with several clips is active inside any of them.
struct ActivationClip {
    Ref<SceneObject> target{};
    float start = 0.0f;
    float end = 0.0f;
};

}  // namespace engine
