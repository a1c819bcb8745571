/*
 * Finds the last frame in which some channel is above the threshold, then cuts all channels to one
 * common length just after it, with a short linear fade.
 */
#include "tools/synth/TailTrimmer.h"

#include <cmath>

namespace tools::synth {

namespace {

// 44100 / 200 = 220 frames, about 5 ms.
constexpr std::size_t kFadeFrames = kSampleRate / 200;

}  // namespace

void TailTrimmer::Trim(Sound& sound, double thresholdDb) {
    const auto threshold = static_cast<float>(std::pow(10.0, thresholdDb / 20.0));
    std::size_t end = 0;
    for (const std::vector<float>& channel : sound.channels) {
        // Stopping at end leaves the latest loud frame of the channels so far.
        for (std::size_t i = channel.size(); i > end; --i) {
            if (std::abs(channel[i - 1]) > threshold) {
                end = i;
                break;
            }
        }
    }
    if (end == 0) {
        return;
    }
    const std::size_t frames = std::min(sound.frames(), end + kFadeFrames);
    for (std::vector<float>& channel : sound.channels) {
        channel.resize(frames);
        for (std::size_t i = end; i < frames; ++i) {
            channel[i] *= static_cast<float>(frames - i) / static_cast<float>(kFadeFrames + 1);
        }
    }
}

}  // namespace tools::synth
