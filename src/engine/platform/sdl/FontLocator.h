#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Asks fontconfig for the file of a font pattern ("DejaVu Sans:bold"). Nothing
// when fontconfig offers no file at all; a near match is accepted, as the desktop
// would substitute one.
std::optional<std::filesystem::path> FindFontFile(const std::string& pattern);

}  // namespace engine
