#pragma once

namespace game {

// The zone templates that skills and towers place on the road. For now the poison
// pond, which the poison skill and the poison tower's flasks share.
class SkillZoneTemplates {
  public:
    static constexpr const char* kPondOfPoison = "Skills/PondOfPoison";

    SkillZoneTemplates() = delete;

    static void RegisterAll();
};

}  // namespace game
