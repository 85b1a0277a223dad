#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one source of randomness, seeded once so a run can be replayed. Main thread only.
//
// The generator's output is fixed by the C++ standard, but the standard distributions are not:
// libstdc++ and libc++ turn the same raw numbers into different results. Bounded draws are
// therefore made here from the raw output, so a seed replays the same game on every standard
// library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}

    void Seed(std::uint64_t seed) { generator_.seed(seed); }

    // An integer in [min, maxExclusive); returns min when the range is empty.
    [[nodiscard]] int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        // At most 2^32 - 1 values, so the span and the result fit 32 bits.
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                                     static_cast<std::int64_t>(min));
        return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
    }

    // A float in [min, maxInclusive]; returns min when max is not above it.
    [[nodiscard]] float Range(float min, float maxInclusive) {
        if (maxInclusive <= min) return min;
        // Drawn on [0, 1] inclusive so both ends can come up.
        return min + (maxInclusive - min) * Value();
    }

    // A float in [0, 1], in steps of 2^-24 (every step is exact in a float).
    [[nodiscard]] float Value() {
        constexpr std::uint32_t kSteps = 1u << 24;
        return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
    }

private:
    // An unbiased integer in [0, bound) for bound > 0: the high half of a 32 x 32-bit product
    // (Lemire's method), drawing again for the few low halves that would favour some results.
    [[nodiscard]] std::uint32_t Below(std::uint32_t bound) {
        std::uint64_t product = static_cast<std::uint64_t>(Next32()) * bound;
        auto low = static_cast<std::uint32_t>(product);
        if (low < bound) {
            // 2^32 mod bound: the count of low halves that would be over-represented.
            const std::uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                product = static_cast<std::uint64_t>(Next32()) * bound;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

    // The high 32 bits of the next raw number, the generator's best-mixed bits.
    [[nodiscard]] std::uint32_t Next32() { return static_cast<std::uint32_t>(generator_() >> 32); }

    std::mt19937_64 generator_;
};

}  // namespace engine
