#pragma once

#include <vector>

#include "tools/synth/DefinitionText.h"
#include "tools/synth/MusicSpec.h"

namespace tools::synth {

// A .music file: one [music] section; [instrument NAME] sections, each followed
// by its [layer] sections; [pattern NAME] sections; one [arrangement].
class MusicReader {
public:
    static MusicSpec Read(const std::vector<Section>& sections);
};

}  // namespace tools::synth
