#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Preferences.h"
#include "game/audio/PlaySfx.h"
#include "tests/content/AllTypes.h"
#include "tests/engine/platform/TempFolder.h"

namespace game::test {

// An engine with a silent audio device and preferences in a fresh folder, stepping a tenth of a
// second a frame.
class SoundFixture : public testing::Test {
protected:
    static constexpr float Delta = 0.1f;

    SoundFixture() {
        engine_.Systems().Add(prefs_);
        ::test::RegisterAllTypes(engine_.Types());
    }
    ~SoundFixture() override { engine_.Shutdown(); }

    // A clip of `seconds` at 1000 frames a second: cheap, with an exact length.
    static std::shared_ptr<const engine::AudioClip> Clip(double seconds) {
        const auto frames = static_cast<std::size_t>(seconds * 1000.0);
        return engine::AudioClip::FromSamples("clip", std::vector<std::int16_t>(frames, 1000), 1,
                                              1000);
    }

    // An effect on its own object (under `parent` when given), not played on enable; `setUp`
    // runs before it is created.
    template <class SetUp>
    PlaySfx& NewSfx(const std::string& name, bool loop, SetUp setUp,
                    engine::Transform* parent = nullptr) {
        engine::Lifecycle& lifecycle = engine_.GetLifecycle();
        lifecycle.BeginBatch();
        engine::SceneObject& object = engine_.Scenes().ActiveScene().CreateObject(name, parent);
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetClip(Clip(10.0));
        source.SetLoop(loop);
        auto& sfx = object.AddComponent<PlaySfx>();
        sfx.source = &source;
        sfx.playOnAwake = false;
        setUp(sfx);
        lifecycle.EndBatch();
        return sfx;
    }
    PlaySfx& NewSfx(const std::string& name = "sfx", bool loop = false) {
        return NewSfx(name, loop, [](PlaySfx&) {});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_.RunFrame(Delta);
    }
    [[nodiscard]] bool FadeRunning(const PlaySfx& sfx) {
        return engine_.Routines().IsRunning(sfx.outCoro);
    }

    engine::test::TempFolder folder_;
    engine::Preferences prefs_{folder_.File("prefs.json")};
    engine::Engine engine_{engine::EngineSettings{.seed = 7}};
    engine::AudioDevice device_{engine_, {engine::AudioDevice::Output::Silent, "", 32}};
};

}  // namespace game::test
