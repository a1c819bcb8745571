#pragma once

#include "tools/synth/EffectDefinition.h"
#include "tools/synth/Sound.h"

namespace tools::synth {

// Renders an effect to mono, before loudness matching.
class EffectRenderer {
public:
    static Sound Render(const EffectDefinition& effect);
};

}  // namespace tools::synth
