#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// Marks the button that the back key (Escape, a phone's back key) presses on its screen:
// a popup's close button, a scene's way back, the battle's pause. The key then does
// exactly what a tap on that button does.
class BackKeyButton : public engine::Component {
public:
    static void Mark(engine::Button& button);
    // The marked, pressable button of the innermost open board under the root (the
    // deepest among active objects, the later of equals); null when there is none.
    static engine::Button* TopUnder(const engine::GameObject& root);
};

}  // namespace game
