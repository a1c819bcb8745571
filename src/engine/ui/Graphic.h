#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Base of what a canvas draws. It fills the RectTransform on its own object;
// without one it is neither drawn nor hit.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Multiplied into the colour when drawn. A Button's tint transition sets it,
    // so the colour chosen by game code is never overwritten.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    Color drawColor() const;

    // Whether the pointer can hit it (and so block what lies behind).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() const;
    // Inside the rectangle and inside every active RectMask2D above it.
    // raycastTarget is not consulted.
    bool ContainsScreenPoint(Vector2 screen) const;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
