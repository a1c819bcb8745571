#pragma once

#include "tools/synth/Sound.h"

namespace tools::synth {

// Cuts the inaudible end off a clip that plays once: decays and echoes approach
// silence slowly, and the last second of a chime is often below one bit.
class TailTrimmer {
public:
    // Everything after the last sample above the threshold goes, but for a short
    // fade; a sound that never passes the threshold is left alone.
    static void Trim(Sound& sound, double thresholdDb);
};

}  // namespace tools::synth
