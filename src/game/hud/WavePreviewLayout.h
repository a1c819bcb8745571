#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/battle/WaveShape.h"
#include "game/hud/HudLayout.h"

// Where the next wave's preview stands, in reference pixels (1280×720, origin lower-left):
// beside its mark on the side of the screen's middle, so that the mark stays in sight,
// moved in where it would leave the screen or run under the top strip of boards and
// buttons.
namespace game::wave_preview_layout {

// Each road slot of a wave sends one kind, and the last wave adds its boss.
inline constexpr std::int32_t kMostKinds = WaveShape::kMostRoadSlots + 1;

inline constexpr float kPadding = 14.0f;
inline constexpr float kTitleHeight = 30.0f;
inline constexpr engine::Vector2 kIconSize{64.0f, 64.0f};
inline constexpr float kCountHeight = 24.0f;
inline constexpr float kBonusHeight = 28.0f;
inline constexpr float kEntryWidth = 88.0f;
inline constexpr float kMinWidth = 320.0f;
inline constexpr float kHeight =
    kPadding * 2.0f + kTitleHeight + kIconSize.y + kCountHeight + kBonusHeight;
// From the mark's centre to the panel's near edge: clear of the tap circle and of the
// flag at the top of its pulse.
inline constexpr float kGapToMark = 60.0f;
inline constexpr float kScreenMargin = hud_layout::kMargin;
// The boards and the corner buttons along the top edge.
inline constexpr float kTopStrip = hud_layout::kMargin * 2.0f + hud_layout::kRoundButtonSize.y;

constexpr engine::Vector2 PanelSize(std::int32_t entries) {
    return {std::max(kMinWidth, kPadding * 2.0f + kEntryWidth * static_cast<float>(entries)),
            kHeight};
}

constexpr engine::Rect PanelRect(engine::Vector2 mark, engine::Vector2 size) {
    constexpr float screenWidth = engine::Camera::kReferenceWidth;
    constexpr float screenHeight = engine::Camera::kReferenceHeight;
    const bool markOnTheLeft = mark.x < screenWidth / 2.0f;
    const float x = markOnTheLeft ? mark.x + kGapToMark : mark.x - kGapToMark - size.x;
    const float y = mark.y - size.y / 2.0f;
    return {std::clamp(x, kScreenMargin, screenWidth - kScreenMargin - size.x),
            std::clamp(y, kScreenMargin, screenHeight - kTopStrip - size.y), size.x, size.y};
}

}  // namespace game::wave_preview_layout
