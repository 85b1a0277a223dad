#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as 16-bit PCM, mono or stereo (frames interleaved left, right).
// Immutable once made; clips are shared between the sources that play them.
class AudioClip {
public:
    // Reads a 16-bit PCM WAV file. On failure logs an error naming the file and what is wrong
    // with it, and returns null. The clip is named after the file, without folder or extension.
    [[nodiscard]] static std::shared_ptr<const AudioClip> LoadWav(const std::string& path);
    // A clip from interleaved samples. Null (logged, naming `name`) when there are no samples,
    // the channel count is not 1 or 2, the rate is not positive or a frame is incomplete.
    [[nodiscard]] static std::shared_ptr<const AudioClip> FromSamples(
        std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] int Channels() const { return channels_; }
    // Frames per second.
    [[nodiscard]] int SampleRate() const { return sampleRate_; }
    [[nodiscard]] std::size_t FrameCount() const { return samples_.size() / channels_; }
    // Seconds.
    [[nodiscard]] double Length() const {
        return static_cast<double>(FrameCount()) / static_cast<double>(sampleRate_);
    }
    [[nodiscard]] std::span<const std::int16_t> Samples() const { return samples_; }

private:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
        : name_(std::move(name)),
          samples_(std::move(samples)),
          channels_(channels),
          sampleRate_(sampleRate) {}

    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace engine
