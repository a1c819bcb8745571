#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Builds the check-in popup's screen: the progress title, five week tabs, seven day
// slots and the claim button, with their controllers. Building it also lets the menu ask
// the controller whether today's gift waits.
class CheckInScreen {
public:
    // The popup layer's builder for CheckIn.
    static void Build(engine::GameObject& screen);
};

}  // namespace game
