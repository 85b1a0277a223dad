#pragma once

namespace soundgen {

// A second-order filter (the usual audio-cookbook shapes). Retune keeps the filter's state,
// so a sweep can retune it every sample without clicks.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double frequency, double q);

    void Retune(double frequency, double q);
    float Process(float input);

private:
    Kind kind_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace soundgen
