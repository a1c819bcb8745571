/*
 * Places a UI object by pinning it to its parent's lower-left corner.
 */
#include "ScreenPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace app {

engine::RectTransform& PlaceOnScreen(engine::GameObject& object, const engine::Rect& rect) {
    auto& transform = object.AddComponent<engine::RectTransform>();
    // With equal anchors and the pivot at zero, the position is the rectangle's own lower-left
    // corner and the size is absolute.
    transform.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    transform.SetPivot({0.0f, 0.0f});
    transform.SetAnchoredPosition({rect.x, rect.y});
    transform.SetSize({rect.width, rect.height});
    return transform;
}

}  // namespace app
