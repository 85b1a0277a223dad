#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays through OpenAL Soft: one OpenAL source per voice, non-positional (every sound is heard
// as is, at its gain), one buffer per clip, made on the clip's first play and released once
// the clip is gone. Play positions follow the output device's clock.
class OpenAlAudioBackend final : public AudioBackend {
public:
    // Opens `deviceName` (empty: the system's default output) with at most `voiceCount` voices.
    // Null, with the reason in `why`, when the device or a context cannot be had.
    [[nodiscard]] static std::unique_ptr<OpenAlAudioBackend> Open(const std::string& deviceName,
                                                                  int voiceCount, std::string& why);
    ~OpenAlAudioBackend() override;

    [[nodiscard]] std::string_view Name() const override { return "OpenAL"; }
    [[nodiscard]] int VoiceCount() const override;
    void Start(int voice, std::shared_ptr<const AudioClip> clip,
               const VoiceSettings& settings) override;
    void Apply(int voice, const VoiceSettings& settings) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override;
    void Advance(float realDelta) override;
    [[nodiscard]] bool HasEnded(int voice) const override;
    [[nodiscard]] double Position(int voice) const override;

private:
    struct State;
    explicit OpenAlAudioBackend(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace engine
