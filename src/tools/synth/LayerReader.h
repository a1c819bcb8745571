#pragma once

#include "tools/synth/LayerDefinition.h"
#include "tools/synth/SectionReader.h"

namespace tools::synth {

// Reads the keys of a [layer] section. In an effect a layer has its own pitch
// (`freq`); in an instrument it follows the note (`ratio`) unless it names one.
class LayerReader {
public:
    enum class Context { Effect, Instrument };

    // Leaves the section's other keys to the caller, which rejects unknown ones.
    static LayerDefinition Read(SectionReader& reader, Context context);
};

}  // namespace tools::synth
