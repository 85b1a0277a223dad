#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/audio/SoundId.h"

namespace {

constexpr int kSoundIds = 27;

// A catalogue whose music list holds one faded, looping item per sound id, on a silent device,
// with one bed playing: the most work a music change can ask of it.
class SoundFixture {
public:
    SoundFixture() {
        const auto clip =
            engine::AudioClip::FromSamples("bed", std::vector<std::int16_t>(10000, 1000), 1, 1000);
        engine::Lifecycle& lifecycle = engine_.GetLifecycle();
        lifecycle.BeginBatch();
        engine::SceneObject& root = engine_.Scenes().ActiveScene().CreateObject("SoundCollection");
        catalogue_ = &root.AddComponent<game::SoundCollection>();
        for (int id = 0; id < kSoundIds; ++id) {
            engine::SceneObject& object =
                engine_.Scenes().ActiveScene().CreateObject("bed", &root.GetTransform());
            auto& source = object.AddComponent<engine::AudioSource>();
            source.SetClip(clip);
            source.SetLoop(true);
            auto& sfx = object.AddComponent<game::PlaySfx>();
            sfx.source = &source;
            sfx.playOnAwake = false;
            sfx.UseInFadeEffect = true;
            sfx.UseOutFadeEffect = true;
            catalogue_->bgLoopSounds.push_back({static_cast<game::SoundId>(id), {&sfx}});
        }
        lifecycle.EndBatch();
        engine_.RunFrame(1.0f / 60.0f);
        catalogue_->PlayBG_SFX(kPlaying)->Play(true);
        // Two seconds, for the fade-in to reach full level; then a frame of no time, so the
        // fades the calls start make no progress and the bed plays on through every iteration.
        for (int frame = 0; frame < 120; ++frame) engine_.RunFrame(1.0f / 60.0f);
        engine_.RunFrame(0.0f);
    }
    ~SoundFixture() { engine_.Shutdown(); }

    static constexpr game::SoundId kPlaying = game::SoundId::GamePlayDayBG;

    engine::Engine engine_;
    engine::AudioDevice device_{engine_, {engine::AudioDevice::Output::Silent, "", 32}};
    game::SoundCollection* catalogue_ = nullptr;
};

// The call alone: the bed playing at full level starts (again) to fade out, and the 26 silent
// ones are stopped.
void BM_PlayBG_SFX(benchmark::State& state) {
    SoundFixture fixture;
    game::PlaySfx* bed = nullptr;
    for (auto _ : state) {
        bed = fixture.catalogue_->PlayBG_SFX(SoundFixture::kPlaying);
        benchmark::DoNotOptimize(bed);
    }
    if (!bed || !bed->source->IsPlaying() || bed->source->Volume() < 1.0f) {
        state.SkipWithError("the bed did not play on at full level");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_PlayBG_SFX);

// As callers use it: the call, then Play(true), which restarts the bed with a fade-in (from
// silence, so from the second call on the fade-out ends at once).
void BM_PlayBG_SFXThenPlay(benchmark::State& state) {
    SoundFixture fixture;
    game::PlaySfx* bed = nullptr;
    for (auto _ : state) {
        bed = fixture.catalogue_->PlayBG_SFX(SoundFixture::kPlaying);
        bed->Play(true);
        benchmark::DoNotOptimize(bed);
    }
    if (!bed || !bed->source->IsPlaying()) {
        state.SkipWithError("the bed stopped playing");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_PlayBG_SFXThenPlay);

}  // namespace
