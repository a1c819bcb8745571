#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tools::synth {

// The small pieces every value is made of: words split on blanks, and numbers
// written the same in every locale.
class ValueText {
public:
    static std::string_view Trim(std::string_view text);
    static std::vector<std::string_view> Words(std::string_view text);
    // A decimal number ("0.25", "-3", "1e-3"); nothing for anything else, trailing
    // characters included.
    static std::optional<double> Number(std::string_view word);
    static std::optional<int> Integer(std::string_view word);
};

}  // namespace tools::synth
