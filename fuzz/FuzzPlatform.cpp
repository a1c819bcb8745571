// The platform profile as start-up reads it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/config/ThePlatformManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::ThePlatformManager::ProfileFault(
        std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
