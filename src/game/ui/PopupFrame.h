#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/ui/PopupID.h"

namespace engine {
class GameObject;
}

namespace game {

// The look every popup shares: a dimmed backdrop that keeps taps off the scene behind,
// the framed panel and its title ribbon. Popup builders call Build and put their
// content on the frame it returns.
class PopupFrame {
public:
    static constexpr float kWidth = 614.0f;
    static constexpr float kHeight = 442.0f;

    static engine::GameObject& Build(engine::GameObject& screen, const std::string& title);
    // A frame of another size, drawn with its own picture of the same look.
    static engine::GameObject& Build(engine::GameObject& screen, const std::string& title,
                                     engine::Vector2 size, const std::string& sprite);
    // The cross at the frame's top-right corner, closing the popup as its identifier
    // asks (some popups close without telling the battle).
    static void AddCloseButton(engine::GameObject& frame, PopupID popup);
    // The screen of a popup whose own controller comes later: frame, title, close.
    static void BuildPlain(engine::GameObject& screen, PopupID popup);

    static std::string TitleOf(PopupID popup);
};

}  // namespace game
