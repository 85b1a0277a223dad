#pragma once

#include <string>

#include "engine/ui/UiEvent.h"

namespace engine {

// A cut-scene's timed call as scene files write it: when playback reaches `time` seconds, the
// scene-bound listeners of `onReached` run (a sound played, a door swung, an animator's state).
// The director's registration turns each into a marker.
struct TimelineSignal {
    float time = 0.0f;
    std::string name;
    UiEvent<> onReached;
};

}  // namespace engine
