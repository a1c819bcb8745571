#pragma once

namespace game {

// The objects that skills and towers place on the map: the poison pond (which the
// poison skill and the poison tower's flasks share), the mine, the guardian groups
// and the short-lived marker drawn where a skill is cast.
class SkillZoneTemplates {
public:
    static constexpr const char* kPondOfPoison = "Skills/PondOfPoison";
    static constexpr const char* kMineOfRoad = "Skills/MineOfRoad";
    static constexpr const char* kReinforcements_2Mans = "Skills/Reinforcements_2Mans";
    static constexpr const char* kReinforcements_3Mans = "Skills/Reinforcements_3Mans";
    static constexpr const char* kCircleZone = "Skills/CircleZone";

    SkillZoneTemplates() = delete;

    static void RegisterAll();
};

}  // namespace game
