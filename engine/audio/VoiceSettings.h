#pragma once

namespace engine {

// How one voice sounds while it plays; may change at any time.
struct VoiceSettings {
    float gain = 1.0f;   // linear, 0 is silent
    float pitch = 1.0f;  // playback speed factor; also the rate at which play time advances
    bool loop = false;
};

}  // namespace engine
