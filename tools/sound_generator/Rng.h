#pragma once

#include <cstdint>

namespace soundgen {

// A small seeded generator (xorshift64*), so every build writes the same samples whatever the
// standard library's distributions do.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // Uniform in [low, high).
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    // Uniform in [-1, 1): white noise.
    float Noise() { return static_cast<float>(Range(-1.0, 1.0)); }

private:
    std::uint64_t state_;
};

}  // namespace soundgen
