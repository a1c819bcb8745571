#pragma once

#include <string>
#include <string_view>

namespace game {

// Lower-cases the ASCII letters only. Keys built from names must not depend on the
// process locale (a Turkish locale would turn "I" into a dotless i).
std::string AsciiToLower(std::string_view text);
std::string AsciiToUpper(std::string_view text);

}  // namespace game
