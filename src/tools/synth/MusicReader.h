#pragma once

#include <vector>

#include "tools/synth/DefinitionText.h"
#include "tools/synth/MusicDefinition.h"

namespace tools::synth {

// A .music file: one [music] section; [instrument NAME] sections, each followed
// by its [layer] sections; [pattern NAME] sections; one [arrangement].
class MusicReader {
public:
    static MusicDefinition Read(const std::vector<Section>& sections);
};

}  // namespace tools::synth
