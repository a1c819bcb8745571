/*
 * Turns a cutoff in Hz, held between 1 Hz and half the sample rate, into the smoothing coefficient
 * used for each sample.
 */
#include "tools/synth/OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Sound.h"

namespace tools::synth {

void OnePoleFilter::SetCutoff(double hz) {
    const double nyquist = kSampleRate / 2.0;
    const double cutoff = std::clamp(hz, 1.0, nyquist);
    coefficient_ =
        static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSampleRate));
}

}  // namespace tools::synth
