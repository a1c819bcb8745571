#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Builds the shop popup's screen: the frame with its tabs and counters, and the four
// pages (free gems, skill packs, tower kinds, battle coins) with their controllers.
class ShopScreen {
public:
    // The popup layer's builder for Shop.
    static void Build(engine::GameObject& screen);
};

}  // namespace game
