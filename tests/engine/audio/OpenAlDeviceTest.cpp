#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/platform/ScopedEnv.h"

namespace engine {
namespace {

// This machine has no sound card. OpenAL Soft's null driver mixes into nothing on its own
// clock, which lets the real OpenAL backend be driven here. OpenAL reads the driver list once
// per process, so every test of this file sets it before its first OpenAL call.
class OpenAlDeviceTest : public ::testing::Test {
protected:
    test::ScopedEnv drivers{"ALSOFT_DRIVERS", std::string("null")};
    Engine engine;
};

TEST_F(OpenAlDeviceTest, DeviceThatDoesNotOpenFallsBackToSilence) {
    for (const AudioDevice::Output output :
         {AudioDevice::Output::Automatic, AudioDevice::Output::OpenAL}) {
        LogCapture log;
        AudioDevice device(engine, {output, "No Such Output", 8});
        EXPECT_EQ(device.BackendName(), "silent");
        EXPECT_EQ(device.MaxVoices(), 8);
        const std::vector<LogLine> lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level,
                  output == AudioDevice::Output::Automatic ? LogLevel::Info : LogLevel::Warning);
        EXPECT_NE(lines[0].text.find("\"No Such Output\" does not open"), std::string::npos)
            << lines[0].text;
    }
}

TEST_F(OpenAlDeviceTest, PlaysThroughOpenAlUntilTheClipEnds) {
    AudioDevice device(engine, {AudioDevice::Output::OpenAL, "", 32});
    ASSERT_EQ(device.BackendName(), "OpenAL");
    EXPECT_EQ(device.MaxVoices(), 32);

    AudioSource& source =
        engine.Scenes().ActiveScene().CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(AudioClip::FromSamples("hum", std::vector<std::int16_t>(4410, 2000), 1, 22050));
    source.SetPitch(2.0f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());

    // 0.2 s of sound at double speed; the device's clock, not the frames, decides when it ends.
    double furthest = 0.0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source.IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        furthest = std::max(furthest, source.Time());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine.RunFrame(0.005f);
    }
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_GT(furthest, 0.0);
    EXPECT_LT(furthest, 0.2);
    EXPECT_EQ(device.ActiveVoices(), 0);
}

}  // namespace
}  // namespace engine
