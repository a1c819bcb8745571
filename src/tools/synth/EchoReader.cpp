/*
 * Builds an EchoSpec from the `echo` entry's fields by position, so their order here must match
 * the struct's.
 */
#include "tools/synth/EchoReader.h"

namespace tools::synth {

std::optional<EchoSpec> EchoReader::Read(SectionReader& reader) {
    const auto echo =
        reader.Fields("echo", {{"delay", 0.01, 2.0}, {"feedback", 0.0, 0.9}, {"mix", 0.0, 1.0}});
    if (!echo) {
        return std::nullopt;
    }
    return EchoSpec{(*echo)[0], (*echo)[1], (*echo)[2]};
}

}  // namespace tools::synth
