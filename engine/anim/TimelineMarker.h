#pragma once

#include <functional>
#include <string>

namespace engine {

// A signal at a time in seconds: `fire` runs once each playback, when the playing time reaches
// it. Jumps made with SetCurrentTime and Evaluate fire nothing.
struct TimelineMarker {
    float time = 0.0f;
    std::string name{};
    std::function<void()> fire{};
};

}  // namespace engine
