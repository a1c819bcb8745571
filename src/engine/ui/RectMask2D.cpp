/*
 * Answers whether a point survives the mask, using the rectangle on the mask's own object.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectMask2D::Contains(Vector2 screen) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect == nullptr || rect->screenRect().Contains(screen);
}

}  // namespace engine
