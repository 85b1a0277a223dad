/*
 * Plays a component's sounds through the AudioDevice, holding one handle for the main clip and a
 * list of handles for one-shots. Setters store their value first and then push freshly computed
 * settings to whatever is still playing. The device tells whether a handle is still active; ended
 * one-shots stay in the list until a later call prunes them. The paused flag covers the main clip
 * and the one-shots together, and it is kept even when there is no device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing. A different one stops the main voice only;
    // one-shots go on.
    if (clip == clip_) return;
    if (AudioDevice* device = Device()) device->Stop(main_);
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplySettings();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on \"{}\" is disabled and cannot play", Owner().Name());
        return;
    }
    if (!clip_) {
        Log::Warning("AudioSource on \"{}\" has no clip to play", Owner().Name());
        return;
    }
    AudioDevice* device = Device();
    if (!device) {
        Log::Warning("AudioSource on \"{}\" cannot play \"{}\": there is no audio device",
                     Owner().Name(), clip_->Name());
        return;
    }
    // Frees the old main voice before asking for a new one, so a restart does not take a second
    // voice or push out another sound.
    device->Stop(main_);
    // The main handle is stale by now, so this clears the flag and lets held one-shots continue.
    if (paused_) SetAllPaused(false);
    main_ = device->Play(clip_, MainSettings(), false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on \"{}\" is disabled and cannot play \"{}\"", Owner().Name(),
                     clip->Name());
        return;
    }
    AudioDevice* device = Device();
    if (!device) {
        Log::Warning("AudioSource on \"{}\" cannot play \"{}\": there is no audio device",
                     Owner().Name(), clip->Name());
        return;
    }
    PruneOneShots(*device);
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    const AudioVoice voice = device->Play(std::move(clip), OneShotSettings(scale), true);
    // The device starts every sound running, so on a paused source it is held straight after the
    // start.
    if (paused_) device->SetPaused(voice, true);
    // The scale is stored so that later changes of volume or mute can work out this sound's gain
    // again.
    oneShots_.push_back({voice, scale});
}

void AudioSource::Stop() {
    // Cleared before the device check, so a source without a device also leaves the paused state.
    paused_ = false;
    AudioDevice* device = Device();
    if (!device) return;
    device->Stop(main_);
    for (const OneShot& shot : oneShots_) device->Stop(shot.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (!paused_) SetAllPaused(true);
}

void AudioSource::UnPause() {
    if (paused_) SetAllPaused(false);
}

bool AudioSource::IsPlaying() const {
    const AudioDevice* device = Device();
    // The device still counts a paused voice as active, so the source's own flag has to be tested
    // first.
    if (!device || paused_) return false;
    if (device->IsActive(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [device](const OneShot& shot) { return device->IsActive(shot.voice); });
}

double AudioSource::Time() const {
    const AudioDevice* device = Device();
    return device ? device->Position(main_) : 0.0;
}

void AudioSource::OnEnable() {
    // The clip is tested here so that enabling a source without one does not trigger Play's
    // warning.
    if (playOnEnable_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// Looked up on each use and not stored, so no pointer is left dangling when the device is
// destroyed before the source.
AudioDevice* AudioSource::Device() const {
    return GetEngine().Systems().Get<AudioDevice>();
}

VoiceSettings AudioSource::MainSettings() const {
    // Muting sends a gain of 0 and leaves volume_ alone, so unmuting brings the old volume back.
    return VoiceSettings{mute_ ? 0.0f : volume_, pitch_, loop_};
}

VoiceSettings AudioSource::OneShotSettings(float volumeScale) const {
    // A volume of 0.5 with a scale of 0.5 gives a gain of 0.25.
    return VoiceSettings{mute_ ? 0.0f : volume_ * volumeScale, pitch_, false};
}

void AudioSource::PruneOneShots(const AudioDevice& device) {
    std::erase_if(oneShots_,
                  [&device](const OneShot& shot) { return !device.IsActive(shot.voice); });
}

void AudioSource::ApplySettings() {
    AudioDevice* device = Device();
    if (!device) return;
    device->Apply(main_, MainSettings());
    // Dropping ended one-shots here keeps the list from growing and spares the loop useless calls.
    PruneOneShots(*device);
    for (const OneShot& shot : oneShots_)
        device->Apply(shot.voice, OneShotSettings(shot.volumeScale));
}

void AudioSource::SetAllPaused(bool paused) {
    // Recorded even without a device, so a one-shot played once a device exists starts out held.
    paused_ = paused;
    AudioDevice* device = Device();
    if (!device) return;
    device->SetPaused(main_, paused);
    PruneOneShots(*device);
    for (const OneShot& shot : oneShots_) device->SetPaused(shot.voice, paused);
}

}  // namespace engine
