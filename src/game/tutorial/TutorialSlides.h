#pragma once

#include <array>

namespace game {

// One page of the slide tutorial: its picture (a sprite, "tutorial_slide_<n>") and the
// caption the game writes on the picture's dark band.
struct TutorialSlide {
    const char* sprite;
    const char* caption;
};

// The pages of the slide tutorial, in reading order. Anything else that wants to show
// a tip picture (a full-screen card, say) takes it from here.
inline constexpr std::array<TutorialSlide, 6> kTutorialSlides{{
    {"tutorial_slide_1", "Tap an empty placement, then choose a tower to build"},
    {"tutorial_slide_2", "Tap a tower to upgrade it, or sell it for coins"},
    {"tutorial_slide_3", "Tap the wave mark to call a wave early for bonus coins"},
    {"tutorial_slide_4", "Open the skill board, pick a skill, then tap the map"},
    {"tutorial_slide_5", "Keep more hearts for more stars; each difficulty has its own"},
    {"tutorial_slide_6", "Spend your stars on upgrades that last for every battle"},
}};

}  // namespace game
