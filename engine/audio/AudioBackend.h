#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/VoiceSettings.h"

namespace engine {

class AudioClip;

// What the AudioDevice drives: a fixed set of voices numbered 0..VoiceCount()-1, each playing
// at most one clip. The device decides which voice a sound gets; a backend only plays. Main
// thread only.
class AudioBackend {
public:
    virtual ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    [[nodiscard]] virtual std::string_view Name() const = 0;
    [[nodiscard]] virtual int VoiceCount() const = 0;

    // Plays `clip` from its start on `voice`, replacing whatever the voice played.
    virtual void Start(int voice, std::shared_ptr<const AudioClip> clip,
                       const VoiceSettings& settings) = 0;
    virtual void Apply(int voice, const VoiceSettings& settings) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    // Silences the voice and lets go of its clip.
    virtual void Stop(int voice) = 0;
    // Called once per frame with the frame's real (unscaled) seconds.
    virtual void Advance(float realDelta) = 0;
    // True once a non-looping clip has played to its end.
    [[nodiscard]] virtual bool HasEnded(int voice) const = 0;
    // Seconds into the clip.
    [[nodiscard]] virtual double Position(int voice) const = 0;

protected:
    AudioBackend() = default;
};

}  // namespace engine
