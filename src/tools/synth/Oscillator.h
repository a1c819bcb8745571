#pragma once

#include <cstdint>

#include "tools/synth/LayerDefinition.h"

namespace tools::synth {

// One periodic wave, or seeded noise, sample by sample. The same seed gives the
// same noise, so a definition always renders the same bytes.
class Oscillator {
public:
    Oscillator(Waveform wave, double duty, std::uint32_t seed);

    // The next sample (±1) at `frequency` Hz; `phaseShift` (in cycles) bends the
    // phase for frequency modulation without disturbing the running phase.
    float Next(double frequency, double phaseShift = 0.0);

private:
    float Shape(double phase, double increment) const;
    float NextNoise(double increment);

    Waveform wave_;
    double duty_;
    double phase_ = 0.0;
    std::uint32_t noiseState_;
    float noiseValue_ = 0.0f;
};

}  // namespace tools::synth
