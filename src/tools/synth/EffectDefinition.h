#pragma once

#include <optional>
#include <vector>

#include "tools/synth/Echo.h"
#include "tools/synth/LayerDefinition.h"

namespace tools::synth {

// A sound effect (.sfx): layers played together, each from its own start time.
struct EffectDefinition {
    double levelDb = -16.0;        // loudness target (see Loudness)
    std::optional<double> length;  // seconds; else until the last layer and echo end
    std::optional<EchoSpec> echo;
    std::vector<LayerDefinition> layers;
};

}  // namespace tools::synth
