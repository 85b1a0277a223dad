/*
 * Keeps one Voice record per voice number and moves its position on in Advance; the other calls
 * only read or rewrite that record, so a new pitch or a pause takes effect at the next Advance. A
 * voice number must lie between 0 and VoiceCount() - 1.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend(int voiceCount) : voices_(voiceCount) {}

void SilentAudioBackend::Start(int voice, std::shared_ptr<const AudioClip> clip,
                               const VoiceSettings& settings) {
    // The whole record is replaced, so a reused voice starts at position 0, neither paused nor
    // ended.
    voices_[voice] = Voice{std::move(clip), settings};
}

void SilentAudioBackend::Apply(int voice, const VoiceSettings& settings) {
    voices_[voice].settings = settings;
}

void SilentAudioBackend::SetPaused(int voice, bool paused) {
    voices_[voice].paused = paused;
}

void SilentAudioBackend::Stop(int voice) {
    voices_[voice] = Voice{};
}

void SilentAudioBackend::Advance(float realDelta) {
    for (Voice& voice : voices_) {
        if (!voice.clip || voice.paused || voice.ended) continue;
        const double length = voice.clip->Length();
        voice.position += static_cast<double>(realDelta) * voice.settings.pitch;
        if (voice.position < length) continue;
        if (voice.settings.loop) {
            // One step may pass the end more than once: at 4.5 in a 2-second clip this leaves 0.5.
            voice.position = std::fmod(voice.position, length);
        } else {
            voice.position = 0.0;
            voice.ended = true;
        }
    }
}

bool SilentAudioBackend::HasEnded(int voice) const {
    return voices_[voice].ended;
}

double SilentAudioBackend::Position(int voice) const {
    return voices_[voice].position;
}

}  // namespace engine
