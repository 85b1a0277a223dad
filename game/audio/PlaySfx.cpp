#include "game/audio/PlaySfx.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/WaitForNextFrame.h"

namespace game {

float PlaySfx::StoredLevel(engine::Engine& engine, bool isMusic) {
    const engine::Preferences* prefs = engine.Systems().Get<engine::Preferences>();
    if (!prefs) return 1.0f;
    return prefs->GetFloat(std::string(isMusic ? MusicsKey : SoundsKey), 1.0f);
}

void PlaySfx::Play(bool isMusic) {
    if (!source || StoredLevel(GetEngine(), isMusic) <= 0.0f) return;
    // A fade-out still running would stop the clip we are about to start.
    StopFade();
    if (UseInFadeEffect) {
        outCoro = StartRoutine(FadeIn());
        return;
    }
    source->SetVolume(FullVolume());
    source->SetPitch(RandomPitch());
    source->Play();
}

void PlaySfx::Stop() {
    if (!source) return;
    // A silent source has nothing to fade.
    if (!UseOutFadeEffect || !source->IsPlaying()) {
        InstantStop();
        return;
    }
    StopFade();
    outCoro = StartRoutine(FadeOut());
}

void PlaySfx::InstantStop() {
    StopFade();
    if (!source) return;
    source->Stop();
    source->SetVolume(FullVolume());
}

void PlaySfx::AssignVolume(float volume) {
    BaseVolume = volume;
    if (source) source->SetVolume(FullVolume());
}

void PlaySfx::OnEnable() {
    if (source) source->SetVolume(FullVolume());
    if (playOnAwake) Play(false);
}

engine::Routine PlaySfx::FadeIn() {
    source->SetVolume(0.0f);
    source->SetPitch(RandomPitch());
    source->Play();
    // The level is read every frame, so a slider moved during the fade sets where it ends.
    while (source && fadeInTime > 0.0f) {
        const float full = FullVolume();
        const float next = source->Volume() + full * GetTime().DeltaTime() / fadeInTime;
        if (next >= full) break;
        source->SetVolume(next);
        co_await engine::WaitForNextFrame();
    }
    if (source) source->SetVolume(FullVolume());
}

engine::Routine PlaySfx::FadeOut() {
    while (source && fadeOutTime > 0.0f) {
        const float full = FullVolume();
        const float next = source->Volume() - full * GetTime().DeltaTime() / fadeOutTime;
        // At a level of 0 there is nothing to lower, and nothing to hear either.
        if (next <= 0.0f || full <= 0.0f) break;
        source->SetVolume(next);
        co_await engine::WaitForNextFrame();
    }
    if (!source) co_return;
    source->Stop();
    source->SetVolume(FullVolume());
}

void PlaySfx::StopFade() {
    if (!outCoro) return;
    StopRoutine(outCoro);
    outCoro = {};
}

float PlaySfx::RandomPitch() const {
    return GetRandom().Range(minPitch, maxPitch);
}

}  // namespace game
