#pragma once

#include <vector>

#include "tools/synth/DefinitionText.h"
#include "tools/synth/EffectDefinition.h"

namespace tools::synth {

// An .sfx file: one [effect] section, then one [layer] section per layer.
class EffectReader {
public:
    static EffectDefinition Read(const std::vector<Section>& sections);
};

}  // namespace tools::synth
