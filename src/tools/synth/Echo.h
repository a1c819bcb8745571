#pragma once

#include <vector>

namespace tools::synth {

// Repeats of a sound, each `feedback` times the one before and a little darker.
struct EchoSpec {
    double delay = 0.25;  // seconds between repeats
    double feedback = 0.3;
    double mix = 0.3;  // level of the repeats against the dry sound
};

class Echo {
public:
    // Seconds the repeats need to fade below -60 dB (at most 4 s).
    static double TailSeconds(const EchoSpec& echo);
    // Adds the repeats; the channel should already have room for the tail.
    static void Apply(const EchoSpec& echo, std::vector<float>& channel);
    // For a loop: repeats that would run past the end come back in at the start,
    // as they do when the loop plays again.
    static void ApplyLooped(const EchoSpec& echo, std::vector<float>& channel);

private:
    static void Run(const EchoSpec& echo, std::vector<float>& channel, int passes);
};

}  // namespace tools::synth
