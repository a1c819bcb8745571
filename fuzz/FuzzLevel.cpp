// A level template as the game reads it, then the designer's rules of `levels check`.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "game/battle/LevelFile.h"
#include "tools/LevelDesignRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read =
        game::LevelFile::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (const auto* level = std::get_if<game::LevelDefinition>(&read)) {
        tools::LevelDesignRules::Check(*level);
        level->EnemyKinds();
    }
    return 0;
}
