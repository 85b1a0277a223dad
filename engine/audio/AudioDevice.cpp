/*
 * Shares a fixed set of backend voices among the sounds that ask for one. Each entry of slots_
 * describes the backend voice of the same index, and a handle pairs that index with the slot's
 * generation. Calls that take a handle go through Find, so a handle whose sound is gone has no
 * effect on the slot's next user. Release is the one place where a voice is given back, whether
 * the sound was stopped, displaced or found ended by the per-frame Present.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Never returns null: when OpenAL does not open, the silent backend takes over, and the requested
// output only decides how loudly that is logged.
std::unique_ptr<AudioBackend> OpenBackend(const AudioDevice::Settings& settings, int voices) {
    if (settings.output == AudioDevice::Output::Silent) {
        return std::make_unique<SilentAudioBackend>(voices);
    }
    std::string why;
    if (auto openAl = OpenAlAudioBackend::Open(settings.deviceName, voices, why)) return openAl;
    if (settings.output == AudioDevice::Output::OpenAL) {
        Log::Warning("Audio: {}; sounds keep time but are not heard", why);
    } else {
        Log::Info("Audio: {}; playing silently", why);
    }
    return std::make_unique<SilentAudioBackend>(voices);
}

}  // namespace

AudioDevice::AudioDevice(Engine& engine, const Settings& settings)
    : engine_(engine), backend_(OpenBackend(settings, std::max(1, settings.maxVoices))) {
    // Sized from the backend and not from the settings, because a backend may open fewer voices
    // than it was asked for.
    slots_.resize(backend_->VoiceCount());
    engine_.Systems().Add(*this);
    // The hook captures this, so the destructor has to remove it before the object goes.
    hook_ = engine_.AddFrameHook(FramePhase::Present, [this] { Present(); });
}

AudioDevice::~AudioDevice() {
    engine_.RemoveFrameHook(hook_);
    // Removes the registration only if it is this device's own, so a different registered device
    // stays in place.
    if (engine_.Systems().Get<AudioDevice>() == this) engine_.Systems().Remove<AudioDevice>();
}

std::string_view AudioDevice::BackendName() const {
    return backend_->Name();
}

int AudioDevice::ActiveVoices() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.active; }));
}

AudioVoice AudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                             bool oneShot) {
    if (!clip) return {};
    const int index = ChooseSlot();
    // An active slot here means that all were busy. Releasing it first stops the old sound and
    // changes the generation, so the handle returned below differs from the old one.
    if (slots_[index].active) Release(index);
    Slot& slot = slots_[index];
    slot.active = true;
    slot.oneShot = oneShot;
    slot.paused = false;
    // A running count and not a time, so no two starts tie when the oldest is sought.
    slot.startedAt = ++starts_;
    backend_->Start(index, std::move(clip), settings);
    return AudioVoice{index, slot.generation};
}

bool AudioDevice::IsActive(AudioVoice voice) const {
    return Find(voice) != nullptr;
}

bool AudioDevice::IsPaused(AudioVoice voice) const {
    const Slot* slot = Find(voice);
    return slot && slot->paused;
}

double AudioDevice::Position(AudioVoice voice) const {
    return Find(voice) ? backend_->Position(voice.slot) : 0.0;
}

void AudioDevice::Apply(AudioVoice voice, const VoiceSettings& settings) {
    if (Find(voice)) backend_->Apply(voice.slot, settings);
}

void AudioDevice::SetPaused(AudioVoice voice, bool paused) {
    if (!Find(voice)) return;
    slots_[voice.slot].paused = paused;
    backend_->SetPaused(voice.slot, paused);
}

void AudioDevice::Stop(AudioVoice voice) {
    if (Find(voice)) Release(voice.slot);
}

const AudioDevice::Slot* AudioDevice::Find(AudioVoice voice) const {
    // A default handle has slot -1 and ends here, so callers may pass one that never played.
    if (voice.slot < 0 || voice.slot >= MaxVoices()) return nullptr;
    const Slot& slot = slots_[voice.slot];
    return slot.active && slot.generation == voice.generation ? &slot : nullptr;
}

// Takes the first free slot, and otherwise finds the oldest sound and the oldest one-shot in the
// same scan. With a main clip started 1st and one-shots started 2nd and 3rd, the 2nd gives way
// although the main clip is older.
int AudioDevice::ChooseSlot() const {
    int oldest = -1;
    int oldestOneShot = -1;
    for (int i = 0; i < MaxVoices(); ++i) {
        const Slot& slot = slots_[i];
        if (!slot.active) return i;
        if (oldest < 0 || slot.startedAt < slots_[oldest].startedAt) oldest = i;
        if (slot.oneShot &&
            (oldestOneShot < 0 || slot.startedAt < slots_[oldestOneShot].startedAt)) {
            oldestOneShot = i;
        }
    }
    return oldestOneShot >= 0 ? oldestOneShot : oldest;
}

void AudioDevice::Release(int slot) {
    backend_->Stop(slot);
    slots_[slot].active = false;
    ++slots_[slot].generation;  // every handle to the old sound goes stale
}

void AudioDevice::Present() {
    // Advancing comes before the end checks, so a sound that runs out in this step is released in
    // the same frame. Unscaled time keeps sounds independent of the game's time scale.
    backend_->Advance(engine_.GetTime().UnscaledDeltaTime());
    for (int i = 0; i < MaxVoices(); ++i) {
        if (slots_[i].active && backend_->HasEnded(i)) Release(i);
    }
}

}  // namespace engine
