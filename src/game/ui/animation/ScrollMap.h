#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

// Scrolls a map inside its scroll view so that a point of the map (a level button)
// comes into focus.
class ScrollMap : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> _scroll;
    // The scrolled content, centred on its own anchor.
    engine::Ref<engine::RectTransform> _map;

    void SetPositionTo(const engine::RectTransform& target);
};

}  // namespace game
