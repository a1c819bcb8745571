#pragma once

#include <optional>
#include <string_view>

namespace tools::synth {

// Scientific pitch names: a letter A-G, an optional '#' or 'b', an octave -1..9
// ("C4" is middle C, "A4" is 440 Hz), in equal temperament.
class NoteName {
public:
    static std::optional<double> Frequency(std::string_view name);
};

}  // namespace tools::synth
