#pragma once

#include <vector>

#include "engine/anim/TransformKey.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Keyframes that move one object's local position and rotation through a cut-scene. A channel
// without keys is left alone; before its first key and after its last, a channel holds that
// key's value. Rotations are interpolated per Euler angle, so a turn of more than 180 degrees
// goes the way it is written.
struct TransformTrack {
    Ref<SceneObject> target{};
    std::vector<TransformKey> position{};
    std::vector<TransformKey> rotation{};
};

}  // namespace engine
