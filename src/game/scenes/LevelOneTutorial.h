#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The battle tutorial's scene data for level 1: the steps under a TutorialGame
// object, with their hints on the battle's canvas and their pointing hands on the
// map, placed from the level's own file.
class LevelOneTutorial {
public:
    static constexpr int kLevelNumber = 1;
    // The placement the first step points at (the one in the middle of the map).
    static constexpr int kPlacementIndex = 3;
    static constexpr float kWaitBeforeSkillsSeconds = 8.0f;

    LevelOneTutorial() = delete;

    // Adds the tutorial to the battle scene being built; the hints go on hudCanvas.
    // Nothing is added when the level file cannot be read.
    static void Build(engine::GameObject& hudCanvas);
};

}  // namespace game
