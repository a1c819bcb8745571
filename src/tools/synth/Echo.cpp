#include "tools/synth/Echo.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/OnePoleFilter.h"
#include "tools/synth/Sound.h"

namespace tools::synth {

namespace {

// Each repeat loses some treble, as an echo off stone does; bright repeats of a
// bright sound turn into a harsh buzz.
constexpr double kDampingHz = 5000.0;
constexpr double kMaxTailSeconds = 4.0;

}  // namespace

double Echo::TailSeconds(const EchoSpec& echo) {
    if (echo.feedback <= 0.0) {
        return echo.delay;
    }
    const double repeats = std::ceil(std::log(0.001) / std::log(echo.feedback));
    return std::min(kMaxTailSeconds, echo.delay * (repeats + 1.0));
}

void Echo::Apply(const EchoSpec& echo, std::vector<float>& channel) {
    Run(echo, channel, 1);
}

void Echo::ApplyLooped(const EchoSpec& echo, std::vector<float>& channel) {
    // The first pass fills the delay line with the loop's end; the second, which is
    // kept, starts with those repeats in it. What the first pass leaves out has
    // faded by feedback^(loop / delay), far below one bit.
    Run(echo, channel, 2);
}

void Echo::Run(const EchoSpec& echo, std::vector<float>& channel, int passes) {
    const std::size_t delay =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(echo.delay * kSampleRate)));
    if (channel.empty()) {
        return;
    }
    std::vector<float> line(delay, 0.0f);
    OnePoleFilter damping;
    damping.SetCutoff(kDampingHz);
    const std::vector<float> dry = channel;
    std::size_t at = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const bool kept = pass == passes - 1;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            const float repeat = line[at];
            line[at] = damping.LowPass(dry[i] + static_cast<float>(echo.feedback) * repeat);
            at = at + 1 == delay ? 0 : at + 1;
            if (kept) {
                channel[i] = dry[i] + static_cast<float>(echo.mix) * repeat;
            }
        }
    }
}

}  // namespace tools::synth
