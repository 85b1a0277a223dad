/*
 * Plays clips through OpenAL, with one source per voice and one buffer per clip, shared by the
 * voices that play it. Open builds a State step by step and wraps it in a backend only when
 * everything needed is there; on failure the State's destructor undoes whatever was done. Start
 * fetches or makes the clip's buffer, attaches it and plays. A voice holds its clip alive for as
 * long as the buffer is attached, while the buffer cache holds it weakly, so Advance can delete
 * the buffers of clips that nobody uses any more.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

struct OpenAlAudioBackend::State {
    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip;
        bool failed = false;  // its clip could not be handed to OpenAL; reads as ended
    };
    // The weak pointer lets a clip die while its buffer is cached; ReleaseUnusedBuffers then
    // removes the entry.
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };

    // Both stay null until Open obtains them, and the destructor copes with a State that is only
    // partly filled.
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Voice> voices;
    // Keyed by address; the weak pointer tells a live clip from a new one at a reused address.
    std::unordered_map<const AudioClip*, Buffer> buffers;

    // The order matters. Sources let go of their buffers first, since OpenAL will not delete a
    // buffer that is attached. Sources and buffers go while the context is still current, and the
    // device closes last because it cannot close while it has a context.
    ~State() {
        for (Voice& voice : voices) {
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, 0);
            alDeleteSources(1, &voice.source);
        }
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
        if (context) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // The clip's buffer, made on first use; 0 when OpenAL refuses it.
    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        auto found = buffers.find(clip.get());
        if (found != buffers.end()) {
            // An expired entry locks to null and so never equals the clip asked for. Its buffer
            // can be deleted at once: a voice using it would have kept the old clip alive.
            if (found->second.clip.lock() == clip) return found->second.id;
            alDeleteBuffers(1, &found->second.id);
            buffers.erase(found);
        }
        // OpenAL keeps an error until it is read, so an older one is cleared here to keep it from
        // being blamed on this clip.
        alGetError();
        ALuint id = 0;
        alGenBuffers(1, &id);
        const std::span<const std::int16_t> samples = clip->Samples();
        alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     clip->SampleRate());
        if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
            Log::Warning("OpenAL refused the clip \"{}\" ({}); it will not play", clip->Name(),
                         alGetString(error));
            // A refusal is not cached, so the next Start with this clip tries again. Deleting id
            // 0, if none was generated, does nothing.
            alDeleteBuffers(1, &id);
            return 0;
        }
        // OpenAL has copied the samples by now, so the buffer does not depend on the clip's
        // memory.
        buffers.emplace(clip.get(), Buffer{clip, id});
        return id;
    }

    void ReleaseUnusedBuffers() {
        std::erase_if(buffers, [](const auto& entry) {
            // An expired clip is held by no voice, so its buffer is attached to no source and can
            // be deleted.
            if (!entry.second.clip.expired()) return false;
            alDeleteBuffers(1, &entry.second.id);
            return true;
        });
    }
};

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(const std::string& deviceName,
                                                             int voiceCount, std::string& why) {
    auto state = std::make_unique<State>();
    // A null name asks OpenAL for its default device.
    state->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!state->device) {
        why = deviceName.empty()
                  ? "the default output device does not open"
                  : fmt::format("the output device \"{}\" does not open", deviceName);
        return nullptr;
    }
    state->context = alcCreateContext(state->device, nullptr);
    if (!state->context || !alcMakeContextCurrent(state->context)) {
        why = "no OpenAL context can be made on the output device";
        return nullptr;
    }
    // Clears older errors so that the check in the loop sees only the result of creating a source.
    alGetError();
    // A device may offer fewer sources than asked for; take what it has.
    for (int i = 0; i < voiceCount; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // The first refusal ends the loop and the sources made so far are kept. If 32 are asked
        // for and 20 succeed, VoiceCount reports 20.
        if (alGetError() != AL_NO_ERROR) break;
        // Fixed at the listener's own position with no falloff, so a mono clip is neither panned
        // nor weakened by distance.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        state->voices.push_back(State::Voice{source, nullptr, false});
    }
    if (state->voices.empty()) {
        why = "the output device offers no sources to play on";
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(state)));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

OpenAlAudioBackend::~OpenAlAudioBackend() = default;

int OpenAlAudioBackend::VoiceCount() const {
    return static_cast<int>(state_->voices.size());
}

void OpenAlAudioBackend::Start(int voice, std::shared_ptr<const AudioClip> clip,
                               const VoiceSettings& settings) {
    // OpenAL refuses to change the buffer of a playing source, so the voice is stopped and emptied
    // first. This also clears a failure left by the previous clip.
    Stop(voice);
    State::Voice& target = state_->voices[voice];
    // The buffer must be fetched before the next line moves the clip away.
    const ALuint buffer = state_->BufferOf(clip);
    target.clip = std::move(clip);
    if (buffer == 0) {
        // Keeping the clip together with this flag makes HasEnded return true, so the device takes
        // the voice back at its next Present.
        target.failed = true;
        return;
    }
    alSourcei(target.source, AL_BUFFER, static_cast<ALint>(buffer));
    // Set before playback begins, so that the first samples already have the right gain and pitch.
    Apply(voice, settings);
    alSourcePlay(target.source);
}

void OpenAlAudioBackend::Apply(int voice, const VoiceSettings& settings) {
    const ALuint source = state_->voices[voice].source;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::SetPaused(int voice, bool paused) {
    const State::Voice& target = state_->voices[voice];
    if (!target.clip || target.failed) return;
    ALint playState = AL_STOPPED;
    // The real state is checked because alSourcePlay on a source that is already playing starts it
    // over, and on a stopped one would replay a clip that has ended. Only a paused source
    // continues from where it was.
    alGetSourcei(target.source, AL_SOURCE_STATE, &playState);
    if (paused && playState == AL_PLAYING) alSourcePause(target.source);
    if (!paused && playState == AL_PAUSED) alSourcePlay(target.source);
}

void OpenAlAudioBackend::Stop(int voice) {
    State::Voice& target = state_->voices[voice];
    alSourceStop(target.source);
    // The buffer is detached before the clip is let go, which keeps the rule that an attached
    // buffer has a live clip. The buffer stays cached for the next start.
    alSourcei(target.source, AL_BUFFER, 0);
    target.clip.reset();
    target.failed = false;
}

// OpenAL keeps its own time, so the delta is not needed; the call once per frame serves to free
// unused buffers.
void OpenAlAudioBackend::Advance(float /*realDelta*/) {
    state_->ReleaseUnusedBuffers();
}

bool OpenAlAudioBackend::HasEnded(int voice) const {
    const State::Voice& target = state_->voices[voice];
    // A voice without a clip is idle, not ended.
    if (!target.clip) return false;
    if (target.failed) return true;
    ALint playState = AL_STOPPED;
    alGetSourcei(target.source, AL_SOURCE_STATE, &playState);
    // A paused source reports AL_PAUSED and a looping one keeps playing, so neither counts as
    // ended.
    return playState == AL_STOPPED;
}

double OpenAlAudioBackend::Position(int voice) const {
    ALfloat seconds = 0.0f;
    // The offset is measured in the clip's own time: at pitch 2 it grows by two seconds for each
    // real second.
    alGetSourcef(state_->voices[voice].source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

}  // namespace engine
