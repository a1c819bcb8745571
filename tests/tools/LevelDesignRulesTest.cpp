#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/battle/LevelDefinition.h"
#include "tools/LevelDesignRules.h"

namespace {

using engine::Vector2;
using game::LevelDefinition;

// One road straight across the middle, its mark and three placements beside it: clear
// of every panel of the battle HUD.
LevelDefinition OpenLevel() {
    LevelDefinition level;
    level.iMAX_WAVE_CONFIG = 5;
    level.ROADS = {{{-10.0f, 0.0f}, {10.0f, 0.0f}}};
    level.MARK_GROUP = {{{-8.0f, 0.0f}}};
    level.TowerPos = {{-3.0f, 1.5f}, {0.0f, -1.5f}, {3.0f, 1.5f}};
    return level;
}

std::string Fault(const LevelDefinition& level) {
    const std::optional<game::LevelError> fault = tools::LevelDesignRules::Check(level);
    return fault ? fault->ToString() : "";
}

TEST(LevelDesignRules, AnOpenLevelPasses) {
    EXPECT_EQ(Fault(OpenLevel()), "");
}

// The panels stand where the battle HUD pins them at 1280x720: the number boards
// top-left, the settings and speed buttons top-right with the tower panel under them,
// the skill button bottom-right with its row to the left.
TEST(LevelDesignRules, NothingToTapOrWatchUnderAHudPanel) {
    struct Case {
        const char* what;
        void (*edit)(LevelDefinition&);
        const char* fault;
    };
    const Case cases[] = {
        {"a placement under the tower panel",
         [](LevelDefinition& l) {
             l.TowerPos[2] = {7.0f, 2.5f};
         },
         "TowerPos[2]: the placement (7.00, 2.50) lies under the tower panel at 1280x720"},
        {"a placement a finger's half off the tower panel's edge",
         [](LevelDefinition& l) {
             l.TowerPos[2] = {4.95f, 2.5f};
         },
         "TowerPos[2]: the placement (4.95, 2.50) lies under the tower panel at 1280x720"},
        {"a placement clear of the tower panel's edge",
         [](LevelDefinition& l) {
             l.TowerPos[2] = {4.75f, 2.5f};
         },
         ""},
        {"a placement under the skill row",
         [](LevelDefinition& l) {
             l.TowerPos[1] = {3.0f, -4.0f};
         },
         "TowerPos[1]: the placement (3.00, -4.00) lies under the skill row at 1280x720"},
        {"a placement under the speed button",
         [](LevelDefinition& l) {
             l.TowerPos[2] = {6.8f, 4.2f};
         },
         "TowerPos[2]: the placement (6.80, 4.20) lies under the speed button at 1280x720"},
        {"a mark under the heart board",
         [](LevelDefinition& l) {
             l.MARK_GROUP[0].pos = {-8.0f, 4.4f};
         },
         "MARK_GROUP[0]: the wave mark (-8.00, 4.40) lies under the heart board at 1280x720"},
        {"a road that comes in under the coin board",
         [](LevelDefinition& l) {
             l.ROADS = {{{-5.0f, 5.8f}, {-5.0f, -5.8f}}};
             l.MARK_GROUP[0].pos = {-6.5f, 3.0f};
         },
         "ROADS[0]: the road's entrance (-5.00, 4.85) lies under the coin board at 1280x720"},
        {"a road that comes in under the tower panel",
         [](LevelDefinition& l) {
             l.ROADS = {{{9.52f, 2.5f}, {-9.52f, 2.5f}}};
             l.MARK_GROUP[0].pos = {4.0f, 2.5f};
             l.TowerPos = {{0.0f, 0.5f}};
         },
         "ROADS[0]: the road's entrance (8.72, 2.50) lies under the tower panel at 1280x720"},
        // Past the first unit in sight the road may run under a panel.
        {"a road that passes under a panel further on",
         [](LevelDefinition& l) {
             l.ROADS = {{{-10.0f, 2.5f}, {6.0f, 2.5f}, {6.0f, -5.8f}}};
             l.MARK_GROUP[0].pos = {-8.0f, 2.5f};
             l.TowerPos = {{0.0f, 0.5f}};
         },
         ""},
    };
    for (const Case& c : cases) {
        LevelDefinition level = OpenLevel();
        c.edit(level);
        EXPECT_EQ(Fault(level), c.fault) << c.what;
    }
}

}  // namespace
