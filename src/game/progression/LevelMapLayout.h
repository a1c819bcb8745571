#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace game {

// Where the level map puts things, in canvas pixels from the map's lower-left corner.
// The map is a row of landscape pieces, one screen each, scrolled sideways; the
// level buttons wind along it from left to right. The scene and the authoring
// command share it, so what the command lists is what the player sees.
namespace level_map_layout {

constexpr float kPieceWidth = 1280.0f;
constexpr float kHeight = 720.0f;
constexpr std::int32_t kPieceKinds = 3;

// Wide enough for every button plus a margin, in whole pieces, never less than one
// piece of each kind.
float MapWidth(std::int32_t levelCount);
std::int32_t PieceCount(std::int32_t levelCount);
// The pieces repeat map_levels_1, _2, _3 when there are more levels than three hold.
std::string PieceSprite(std::int32_t piece);
engine::Vector2 ButtonPosition(std::int32_t levelIndex);

}  // namespace level_map_layout

}  // namespace game
