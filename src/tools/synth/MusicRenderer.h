#pragma once

#include "tools/synth/MusicDefinition.h"
#include "tools/synth/Sound.h"

namespace tools::synth {

// The sequencer: plays every line of the arrangement, before loudness matching.
// A loop is exactly the piece long; whatever rings past its end (releases,
// echoes) is folded back onto its start, so that playing it again and again
// sounds like one long performance, with no seam.
class MusicRenderer {
public:
    static Sound Render(const MusicDefinition& music);
};

}  // namespace tools::synth
