#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/VoiceSettings.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioBackend;
class AudioClip;

// The engine's sound output, registered in engine.Systems() for as long as it lives. It owns a
// bounded set of voices on one backend: OpenAL Soft, or a silent backend that plays nothing but
// keeps time the same way. AudioSource components play through it.
//
// Ends are noticed on the main thread at one point of the frame, the Present phase: a sound
// that ran out since the previous frame becomes inactive there, never in between.
// Main thread only. Made after the engine and destroyed before it.
class AudioDevice {
public:
    enum class Output {
        Automatic,  // OpenAL, else (with one info line) the silent backend
        OpenAL,     // OpenAL, else (with a warning) the silent backend
        Silent,     // headless runs
    };
    struct Settings {
        Output output = Output::Automatic;
        std::string deviceName;  // the OpenAL output device; empty: the system's default
        int maxVoices = 32;      // sounds heard at once; at least 1
    };

    AudioDevice(Engine& engine, const Settings& settings);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // "OpenAL" or "silent".
    [[nodiscard]] std::string_view BackendName() const;
    [[nodiscard]] int MaxVoices() const { return static_cast<int>(slots_.size()); }
    [[nodiscard]] int ActiveVoices() const;

    // Starts `clip` from its beginning on a free voice. When every voice is busy the oldest
    // one-shot gives up its voice, else the oldest sound of all. `oneShot` marks a sound that
    // may be cut short that way first. A null clip starts nothing.
    AudioVoice Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                    bool oneShot);
    // False once the sound ended, was stopped or lost its voice.
    [[nodiscard]] bool IsActive(AudioVoice voice) const;
    [[nodiscard]] bool IsPaused(AudioVoice voice) const;
    // Seconds into the clip; 0 for an inactive voice.
    [[nodiscard]] double Position(AudioVoice voice) const;
    // These ignore inactive voices.
    void Apply(AudioVoice voice, const VoiceSettings& settings);
    void SetPaused(AudioVoice voice, bool paused);
    void Stop(AudioVoice voice);

private:
    struct Slot {
        std::uint32_t generation = 0;
        std::uint64_t startedAt = 0;  // order of starts; smaller is older
        bool active = false;
        bool oneShot = false;
        bool paused = false;
    };

    [[nodiscard]] const Slot* Find(AudioVoice voice) const;
    [[nodiscard]] int ChooseSlot() const;
    void Release(int slot);
    void Present();

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Slot> slots_;
    std::uint64_t starts_ = 0;
    Engine::HookId hook_ = 0;
};

}  // namespace engine
