#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace app {

// Gives a UI object a RectTransform covering this rectangle (lower-left corner and
// size, y up) of its parent's rectangle: of the reference screen under a root canvas.
engine::RectTransform& PlaceOnScreen(engine::GameObject& object, const engine::Rect& rect);

}  // namespace app
