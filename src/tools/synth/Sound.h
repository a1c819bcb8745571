#pragma once

#include <cstddef>
#include <vector>

namespace tools::synth {

inline constexpr int kSampleRate = 44100;

// Rendered audio at kSampleRate: one run of samples per channel, all of the same
// length; full scale is ±1.
struct Sound {
    std::vector<std::vector<float>> channels;

    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

}  // namespace tools::synth
