// An enemy look file as the enemy templates read it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/battle/EnemyTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::EnemyTemplates::ParseLook("fuzz.json",
                                    std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
