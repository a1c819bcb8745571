#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/skills/SkillBoardBuilder.h"

// Where the battle HUD's fixed panels stand, in reference pixels (1280×720, origin
// lower-left). The HUD builder pins its widgets from these and the level checks keep
// placements, wave marks and road entrances out from under them, so there is one
// copy of the numbers.
//
// Roads come in mostly from the left and the top-left and leave to the right, so the
// panels that open during play (the tower panel, the skill row) stand on the right,
// where enemies leave; the number boards keep the top-left strip.
namespace game::hud_layout {

// A widget pinned to a corner of the canvas: anchors and pivot at that corner.
struct Pinned {
    engine::Vector2 corner;
    engine::Vector2 offset;
    engine::Vector2 size;
};

inline constexpr float kMargin = 10.0f;
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kBottomRight{1.0f, 0.0f};
inline constexpr engine::Vector2 kTopCentre{0.5f, 1.0f};

inline constexpr engine::Vector2 kBoardSize{150.0f, 52.0f};
inline constexpr engine::Vector2 kWaveBoardSize{220.0f, 52.0f};
inline constexpr engine::Vector2 kRoundButtonSize{72.0f, 72.0f};
inline constexpr engine::Vector2 kFasterButtonSize{108.0f, 72.0f};
inline constexpr engine::Vector2 kSkillButtonSize{84.0f, 84.0f};
inline constexpr engine::Vector2 kBannerSize{420.0f, 90.0f};
inline constexpr engine::Vector2 kTowerPanelSize{260.0f, 180.0f};

inline constexpr Pinned kHeartBoard{kTopLeft, {kMargin, -kMargin}, kBoardSize};
inline constexpr Pinned kCoinBoard{kTopLeft, {kMargin * 2.0f + kBoardSize.x, -kMargin}, kBoardSize};
inline constexpr Pinned kWaveBoard{
    kTopLeft, {kMargin * 3.0f + kBoardSize.x * 2.0f, -kMargin}, kWaveBoardSize};
inline constexpr Pinned kSettingsButton{kTopRight, {-kMargin, -kMargin}, kRoundButtonSize};
inline constexpr Pinned kFasterButton{
    kTopRight, {-(kMargin * 2.0f + kRoundButtonSize.x), -kMargin}, kFasterButtonSize};
// Under the settings and speed buttons.
inline constexpr Pinned kTowerPanel{
    kTopRight, {-kMargin, -(kMargin * 2.0f + kRoundButtonSize.y)}, kTowerPanelSize};
inline constexpr Pinned kSkillButton{kBottomRight, {-kMargin, kMargin}, kSkillButtonSize};
// The row of skills opens leftwards from the skill button.
inline constexpr Pinned kSkillBoard{
    kBottomRight, {-(kMargin * 2.0f + kSkillButtonSize.x), kMargin}, SkillBoardBuilder::kBoardSize};
// Shown for a moment at the last wave, so not a fixed panel.
inline constexpr Pinned kLastWaveBanner{
    kTopCentre, {0.0f, -(kMargin * 2.0f + kBoardSize.y)}, kBannerSize};

struct Panel {
    const char* name;
    Pinned where;
};

// The panels that stay on screen, or open at a tap and stay, during a battle.
inline constexpr std::array<Panel, 8> kFixedPanels{{
    {"the heart board", kHeartBoard},
    {"the coin board", kCoinBoard},
    {"the wave board", kWaveBoard},
    {"the settings button", kSettingsButton},
    {"the speed button", kFasterButton},
    {"the tower panel", kTowerPanel},
    {"the skill button", kSkillButton},
    {"the skill row", kSkillBoard},
}};

// The widget's rectangle on a canvas of `canvas` pixels.
constexpr engine::Rect ScreenRect(const Pinned& pinned,
                                  engine::Vector2 canvas = {engine::Camera::kReferenceWidth,
                                                            engine::Camera::kReferenceHeight}) {
    return {pinned.corner.x * (canvas.x - pinned.size.x) + pinned.offset.x,
            pinned.corner.y * (canvas.y - pinned.size.y) + pinned.offset.y, pinned.size.x,
            pinned.size.y};
}

}  // namespace game::hud_layout
