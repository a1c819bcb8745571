// The next wave's preview beside every wave mark of every shipped level, by geometry:
// on the screen, under the top strip of boards and buttons, and off the mark's tap
// circle, so that the mark stays in sight and the tap that calls the wave reaches it.

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/battle/LevelBuilder.h"
#include "game/battle/LevelTemplates.h"
#include "game/hud/WavePreviewLayout.h"
#include "support/Harness.h"

namespace {

namespace layout = game::wave_preview_layout;
using engine::Rect;
using engine::Vector2;

constexpr float kScreenWidth = engine::Camera::kReferenceWidth;
constexpr float kScreenHeight = engine::Camera::kReferenceHeight;

float DistanceToRect(Vector2 p, const Rect& rect) {
    const float dx = std::max({rect.x - p.x, 0.0f, p.x - (rect.x + rect.width)});
    const float dy = std::max({rect.y - p.y, 0.0f, p.y - (rect.y + rect.height)});
    return std::hypot(dx, dy);
}

// What is wrong with the panel beside a mark at `mark` (screen pixels); empty when nothing.
std::string Fault(Vector2 mark, const Rect& panel, float tapRadius) {
    if (panel.x < 0.0f || panel.y < 0.0f || panel.x + panel.width > kScreenWidth) {
        return "leaves the screen";
    }
    if (panel.y + panel.height > kScreenHeight - layout::kTopStrip) {
        return "runs under the top strip";
    }
    if (DistanceToRect(mark, panel) <= tapRadius) {
        return "covers the mark's tap circle";
    }
    return "";
}

TEST(WavePreviewLayout, ThePanelStandsOnScreenBesideEveryMarkOfEveryShippedLevel) {
    testing_support::Harness harness(false);
    const engine::Camera::View battleView;  // the battle's camera
    const float tapRadius = game::LevelBuilder::kTapRadius * battleView.pixelsPerUnit();
    const std::int32_t levels = game::LevelTemplates::CountFiles();
    ASSERT_GE(levels, 40);

    struct Mark {
        std::string where;
        Vector2 screen;
    };
    std::vector<Mark> marks;
    for (std::int32_t n = 1; n <= levels; ++n) {
        const auto read = game::LevelTemplates::ReadLevel(n);
        ASSERT_TRUE(read && std::holds_alternative<game::LevelDefinition>(*read)) << "LEVEL_" << n;
        const auto& level = std::get<game::LevelDefinition>(*read);
        for (std::size_t m = 0; m < level.MARK_GROUP.size(); ++m) {
            marks.push_back(
                {"LEVEL_" + std::to_string(n) + " MARK_GROUP[" + std::to_string(m) + "]",
                 battleView.WorldToScreenPoint(level.MARK_GROUP[m].pos)});
        }
    }
    // A mark wherever a designer may yet put one: the corners and the middle of the field.
    const float margin = tapRadius;
    for (const Vector2 at :
         {Vector2{margin, margin}, Vector2{kScreenWidth - margin, margin},
          Vector2{margin, kScreenHeight - layout::kTopStrip - margin},
          Vector2{kScreenWidth - margin, kScreenHeight - layout::kTopStrip - margin},
          Vector2{kScreenWidth / 2.0f, kScreenHeight / 2.0f}}) {
        marks.push_back(
            {"a mark at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")", at});
    }

    std::vector<std::string> faults;
    for (const Mark& mark : marks) {
        for (const std::int32_t kinds : {1, layout::kMostKinds}) {
            const Rect panel = layout::PanelRect(mark.screen, layout::PanelSize(kinds));
            if (const std::string fault = Fault(mark.screen, panel, tapRadius); !fault.empty()) {
                faults.push_back(mark.where + " with " + std::to_string(kinds) +
                                 " kinds: " + fault);
            }
        }
    }
    std::string list;
    for (const std::string& fault : faults) {
        list += "\n  " + fault;
    }
    EXPECT_TRUE(faults.empty()) << list;
}

}  // namespace
