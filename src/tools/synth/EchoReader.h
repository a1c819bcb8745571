#pragma once

#include <optional>

#include "tools/synth/Echo.h"
#include "tools/synth/SectionReader.h"

namespace tools::synth {

// `echo = DELAY FEEDBACK MIX`, the same in effects and instruments.
class EchoReader {
public:
    static std::optional<EchoSpec> Read(SectionReader& reader);
};

}  // namespace tools::synth
