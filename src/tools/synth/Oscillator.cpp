#include "tools/synth/Oscillator.h"

#include <cmath>
#include <numbers>

#include "tools/synth/Sound.h"

namespace tools::synth {

namespace {

// Rounds off a jump at phase 0 over one sample on each side (polyBLEP), which
// removes most of the aliasing a naive square or saw makes at high pitch.
double StepCorrection(double phase, double increment) {
    if (phase < increment) {
        const double x = phase / increment;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double x = (phase - 1.0) / increment;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

Oscillator::Oscillator(Waveform wave, double duty, std::uint32_t seed)
    : wave_(wave),
      duty_(duty),
      // Noise draws its first value on the first sample.
      phase_(wave == Waveform::Noise ? 1.0 : 0.0),
      noiseState_(seed == 0 ? 0x9E3779B9u : seed) {}

float Oscillator::Shape(double phase, double increment) const {
    switch (wave_) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Waveform::Square: {
            double value = phase < duty_ ? 1.0 : -1.0;
            value += StepCorrection(phase, increment);
            value -= StepCorrection(Wrap(phase - duty_), increment);
            // A narrow pulse sits off centre; centring it keeps clips free of a DC
            // offset, which would click where they start and stop.
            return static_cast<float>(value - (2.0 * duty_ - 1.0));
        }
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase - 1.0 - StepCorrection(phase, increment));
        case Waveform::Triangle:
            return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
        case Waveform::Noise:
            break;
    }
    return 0.0f;
}

float Oscillator::NextNoise(double increment) {
    phase_ += increment;
    if (phase_ >= 1.0 || increment >= 1.0) {
        phase_ = Wrap(phase_);
        // xorshift32: tiny, fast and the same on every machine.
        noiseState_ ^= noiseState_ << 13;
        noiseState_ ^= noiseState_ >> 17;
        noiseState_ ^= noiseState_ << 5;
        noiseValue_ = static_cast<float>(noiseState_ / 2147483647.5 - 1.0);
    }
    return noiseValue_;
}

float Oscillator::Next(double frequency, double phaseShift) {
    const double increment = std::abs(frequency) / kSampleRate;
    if (wave_ == Waveform::Noise) {
        return NextNoise(increment);
    }
    const float value = Shape(phaseShift == 0.0 ? phase_ : Wrap(phase_ + phaseShift), increment);
    phase_ = Wrap(phase_ + increment);
    return value;
}

}  // namespace tools::synth
