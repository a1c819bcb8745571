#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The defeat popup: it tells the game-services of the defeat each time it opens and
// leads to a replay of the level or to the level map. The player record is left alone.
class Gameover : public engine::Component {
public:
    engine::Ref<engine::Button> buReplay;
    engine::Ref<engine::Button> buNext;

    // Builds the popup's screen (the popup layer's builder for Gameover).
    static void BuildScreen(engine::GameObject& screen);

    void ButtonReplay();
    void ButtonNext();

protected:
    void OnEnable() override;
};

}  // namespace game
