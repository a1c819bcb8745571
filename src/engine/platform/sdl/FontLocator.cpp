/*
 * Turns a font pattern into a file path through a fontconfig configuration that is loaded, queried
 * and released within the one call, so repeated lookups each pay for loading the fonts.
 */
#include "engine/platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace engine {

std::optional<std::filesystem::path> FindFontFile(const std::string& pattern) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> file;
    if (FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
            FcChar8* path = nullptr;
            // The string belongs to the match pattern, so it is copied into the path before the
            // pattern is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
                file = std::filesystem::path(reinterpret_cast<const char*>(path));
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
    }
    FcConfigDestroy(config);
    return file;
}

}  // namespace engine
