/*
 * Combines a graphic's two colours for drawing and tests whether a screen point falls on its
 * visible part, looking the rectangle up afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Graphic::ContainsScreenPoint(Vector2 screen) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr || !rect->screenRect().Contains(screen)) {
        return false;
    }
    // Starts at the parent, so a mask on the graphic's own object does not clip it.
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        for (const RectMask2D* mask : t->gameObject().GetComponents<RectMask2D>()) {
            if (mask->isActiveAndEnabled() && !mask->Contains(screen)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
