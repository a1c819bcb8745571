#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace app {

// Gives a UI object under a root canvas a RectTransform covering this rectangle
// of the reference screen (lower-left corner and size, y up).
engine::RectTransform& PlaceOnScreen(engine::GameObject& object, const engine::Rect& rect);

}  // namespace app
