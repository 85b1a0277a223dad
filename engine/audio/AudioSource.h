#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/VoiceSettings.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioDevice;

// Plays clips on the engine's AudioDevice: one main clip (Play, Stop, Pause, looping, play
// position) plus any number of overlapping one-shots. Sounds are heard as is, with no position
// in the world. Volume, pitch, loop and mute apply at once to what is playing. Without an
// AudioDevice in engine.Systems() a source plays nothing (and Play warns).
// Disabling the source stops it. Play state changes at the Present phase of the frame in which
// a clip runs out (see AudioDevice). Main thread only.
class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 3.0f;

    // Changing the clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return volume_; }
    // Playback speed, clamped to [kMinPitch, kMaxPitch]; play time advances at this rate.
    void SetPitch(float pitch);
    [[nodiscard]] float Pitch() const { return pitch_; }
    // For the main clip; one-shots never loop.
    void SetLoop(bool loop);
    [[nodiscard]] bool Loop() const { return loop_; }
    // Silent while muted, but time goes on.
    void SetMute(bool mute);
    [[nodiscard]] bool Mute() const { return mute_; }
    // Plays the main clip each time the source is enabled. Off by default.
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }
    [[nodiscard]] bool PlayOnEnable() const { return playOnEnable_; }

    // Starts the main clip from its beginning, resuming the source if it was paused. A
    // disabled source or one without a clip is refused with a warning.
    void Play();
    // Plays `clip` once over whatever plays, at the volume times `volumeScale` (clamped to
    // [0, 1]); on a paused source it waits for UnPause. A disabled source refuses with a
    // warning; a null clip is ignored.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot.
    void Stop();
    // Holds everything playing where it is; UnPause lets it go on.
    void Pause();
    void UnPause();
    // True while the main clip or a one-shot plays and the source is not paused.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const { return paused_; }
    // Seconds into the main clip; 0 when it is not playing.
    [[nodiscard]] double Time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        AudioVoice voice;
        float volumeScale;
    };

    [[nodiscard]] AudioDevice* Device() const;
    [[nodiscard]] VoiceSettings MainSettings() const;
    [[nodiscard]] VoiceSettings OneShotSettings(float volumeScale) const;
    // Forgets the one-shots that have ended.
    void PruneOneShots(const AudioDevice& device);
    void ApplySettings();
    void SetAllPaused(bool paused);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnEnable_ = false;
    bool paused_ = false;
    AudioVoice main_;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
