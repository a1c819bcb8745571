#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/synth/LayerDefinition.h"

namespace tools::synth {

// What one layer is asked to play.
struct NoteOn {
    double frequency = 440.0;  // what a pitch ratio multiplies
    double gate = 0.1;         // seconds held, unless the layer holds for its own time
    double velocity = 1.0;
    std::uint32_t seed = 1;  // for noise
};

// Renders a layer as one note, mixing it into a channel.
class LayerRenderer {
public:
    // Seconds from the note's start until the layer (with its repeats) is silent.
    static double Duration(const LayerDefinition& layer, const NoteOn& note);
    // Adds the note into `out` from frame `offset` on, growing `out` to fit.
    static void Render(const LayerDefinition& layer, const NoteOn& note, std::vector<float>& out,
                       std::size_t offset);
};

}  // namespace tools::synth
