#pragma once

#include "tools/synth/Sound.h"

namespace tools::synth {

struct LoudnessResult {
    double targetDb = 0.0;
    double levelDb = 0.0;      // after scaling
    bool peakLimited = false;  // the peak ceiling kept the level below its target
};

// Makes clips equally loud: the level of a sound is the RMS of its loudest
// 100 ms, in dB of full scale, which follows how loud a short effect seems better
// than the peak does. It is measured through a rough ear curve (bass below 100 Hz
// counts less, presence above 1.5 kHz more), so that a boom and a click of the same
// level sound alike. The peak never passes the ceiling, so nothing clips.
class Loudness {
public:
    static constexpr double kCeilingDb = -1.0;

    static double LevelDb(const Sound& sound);
    static double PeakDb(const Sound& sound);
    // Scales the sound to the target level, or less if its peak would pass the
    // ceiling. A silent sound is left alone.
    static LoudnessResult Normalise(Sound& sound, double targetDb);
};

}  // namespace tools::synth
