#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing but keeps time as a sound card would: each frame a playing voice moves on by
// the frame's real seconds times its pitch; a looping clip wraps at its end and any other
// clip ends there. Used headless and wherever no output device opens.
class SilentAudioBackend final : public AudioBackend {
public:
    explicit SilentAudioBackend(int voiceCount);

    [[nodiscard]] std::string_view Name() const override { return "silent"; }
    [[nodiscard]] int VoiceCount() const override { return static_cast<int>(voices_.size()); }
    void Start(int voice, std::shared_ptr<const AudioClip> clip,
               const VoiceSettings& settings) override;
    void Apply(int voice, const VoiceSettings& settings) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override;
    void Advance(float realDelta) override;
    [[nodiscard]] bool HasEnded(int voice) const override;
    [[nodiscard]] double Position(int voice) const override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0.0;
        bool paused = false;
        bool ended = false;
    };
    std::vector<Voice> voices_;
};

}  // namespace engine
