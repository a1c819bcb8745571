#include "game/progression/LevelMapLayout.h"

#include <algorithm>
#include <cmath>

namespace game::level_map_layout {

namespace {
// The view focuses a button by its share of the map's width, which on a long map moves
// the view past the button by that share of the scroll range: a wide first margin keeps
// level 1 whole on the screen when the map opens on it.
constexpr float kFirstX = 600.0f;
constexpr float kSpacing = 240.0f;
// The path swings up and down around the middle, clear of the top bar.
constexpr float kMiddleY = 330.0f;
constexpr float kSwing = 150.0f;
constexpr float kSwingPerLevel = 0.9f;
}  // namespace

std::int32_t PieceCount(std::int32_t levelCount) {
    const float needed =
        kFirstX * 2.0f + kSpacing * static_cast<float>(std::max(levelCount - 1, 0));
    const auto pieces = static_cast<std::int32_t>(std::ceil(needed / kPieceWidth));
    return std::max(pieces, kPieceKinds);
}

float MapWidth(std::int32_t levelCount) {
    return kPieceWidth * static_cast<float>(PieceCount(levelCount));
}

std::string PieceSprite(std::int32_t piece) {
    return "map_levels_" + std::to_string(piece % kPieceKinds + 1);
}

engine::Vector2 ButtonPosition(std::int32_t levelIndex) {
    const auto i = static_cast<float>(levelIndex);
    return {kFirstX + kSpacing * i, kMiddleY + kSwing * std::sin(i * kSwingPerLevel)};
}

}  // namespace game::level_map_layout
