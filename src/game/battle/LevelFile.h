#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "game/battle/LevelDefinition.h"

namespace game {

// Reads and checks the text of a level file (docs/levels.md). A level is accepted
// only whole: the first fault found is returned, naming its field.
class LevelFile {
public:
    LevelFile() = delete;

    // The fields as written: JSON syntax, known field names, types and values.
    static std::variant<LevelDefinition, LevelError> Parse(std::string_view text);

    // The layout the battle relies on: one mark per road, a "TowerPos" group, roads
    // with points, a mark near every road's start, at least one enemy kind.
    static std::optional<LevelError> CheckLayout(const LevelDefinition& level);

    // Parse, then CheckLayout.
    static std::variant<LevelDefinition, LevelError> Read(std::string_view text);
};

}  // namespace game
