/*
 * Turns a filter shape, frequency and q into five coefficients and runs samples through them one
 * at a time. Process carries z1_ and z2_ between calls, so samples must arrive in order.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Sound.h"

namespace soundgen {

Biquad::Biquad(Kind kind, double frequency, double q) : kind_(kind) {
    Retune(frequency, q);
}

void Biquad::Retune(double frequency, double q) {
    // Capping at 0.45 of the rate keeps w below pi, so sin(w) stays positive.
    const double f = std::clamp(frequency, 10.0, kRate * 0.45);
    const double w = 2.0 * std::numbers::pi * f / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double cosw = std::cos(w);
    const double a0 = 1.0 + alpha;
    switch (kind_) {
        case Kind::LowPass:
            b0_ = (1.0 - cosw) / 2.0;
            b1_ = 1.0 - cosw;
            b2_ = b0_;
            break;
        case Kind::HighPass:
            b0_ = (1.0 + cosw) / 2.0;
            b1_ = -(1.0 + cosw);
            b2_ = b0_;
            break;
        case Kind::BandPass:
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * cosw / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float input) {
    const double out = b0_ * input + z1_;
    // Needs the old z2_, so it runs before z2_ is replaced.
    z1_ = b1_ * input - a1_ * out + z2_;
    z2_ = b2_ * input - a2_ * out;
    return static_cast<float>(out);
}

}  // namespace soundgen
