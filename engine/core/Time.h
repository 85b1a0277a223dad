#pragma once

#include <cstdint>

namespace engine {

// Frame time, in seconds. Scaled values follow `timeScale`; real values do not.
// Advanced once per frame by the engine, main thread only.
class Time {
public:
    [[nodiscard]] float DeltaTime() const { return deltaTime_; }
    [[nodiscard]] float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds since the engine started.
    [[nodiscard]] double ScaledTime() const { return scaledTime_; }
    // Real seconds since the engine started.
    [[nodiscard]] double RealTime() const { return realTime_; }
    [[nodiscard]] float TimeScale() const { return timeScale_; }
    // Negative scales are treated as 0.
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    // Frames begun since start; the first frame is frame 1.
    [[nodiscard]] std::uint64_t FrameCount() const { return frameCount_; }
    // Seconds of one physics sub-step.
    [[nodiscard]] float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }

    // Starts a new frame that follows `realDelta` real seconds after the previous one.
    void BeginFrame(float realDelta) {
        if (realDelta < 0.0f) realDelta = 0.0f;
        ++frameCount_;
        unscaledDeltaTime_ = realDelta;
        deltaTime_ = realDelta * timeScale_;
        realTime_ += realDelta;
        scaledTime_ += deltaTime_;
    }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double scaledTime_ = 0.0;
    double realTime_ = 0.0;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 1.0f / 60.0f;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
