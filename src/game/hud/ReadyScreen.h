#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The Ready popup's screen: a framed panel with the level title, a tip, the three
// difficulty buttons, the star display of each difficulty, play and close.
class ReadyScreen {
public:
    static constexpr const char* kNormalButtonSprite = "button_blue";
    static constexpr const char* kChosenButtonSprite = "button_green";

    ReadyScreen() = delete;

    // Gives the popup layer this screen for the Ready identifier.
    static void Register();
    static void Build(engine::GameObject& screen);
};

}  // namespace game
