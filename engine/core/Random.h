#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one source of randomness, seeded once so a run can be replayed. Main thread only.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}

    void Seed(std::uint64_t seed) { generator_.seed(seed); }

    // An integer in [min, maxExclusive); returns min when the range is empty.
    [[nodiscard]] int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator_);
    }

    // A float in [min, maxInclusive]; returns min when max is not above it.
    [[nodiscard]] float Range(float min, float maxInclusive) {
        if (maxInclusive <= min) return min;
        // Drawn on [0, 1] inclusive so both ends can come up.
        return min + (maxInclusive - min) * Value();
    }

    // A float in [0, 1].
    [[nodiscard]] float Value() {
        constexpr std::uint32_t kSteps = 1u << 24;
        return static_cast<float>(
                   std::uniform_int_distribution<std::uint32_t>(0, kSteps)(generator_)) /
               static_cast<float>(kSteps);
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
