#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The rectangle of a UI object in canvas pixels (the 1280×720 reference screen,
// origin lower-left, y up). Its anchors pick a point or span in the parent's
// rectangle (the nearest RectTransform above, or the whole screen under a root
// canvas); the pivot is the point of the rectangle that the position places.
//
// The anchored position is the object's Transform local position, so the usual
// transform moves, local-move tweens and scale tweens move and scale UI as well;
// a parent's scale scales its children around the parent's pivot. Rotation does
// not change the rectangle, which stays axis-aligned.
class RectTransform : public Component {
public:
    // The pivot's offset from the anchor point, in the parent's unscaled pixels.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    void SetAnchors(Vector2 min, Vector2 max);
    // (0, 0) lower-left corner, (1, 1) upper-right.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    // Size in pixels before scaling. On an axis where the two anchors differ it
    // is added to the span between them, so 0 fills the span exactly.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    // Where the rectangle lies on the reference screen now.
    Rect screenRect() const;
    // Shifts the anchored position so the rectangle moves by this many screen
    // pixels whatever the parents' scale (nothing happens under a zero scale).
    void MoveOnScreen(Vector2 screenDelta);

private:
    // Maps this object's unscaled local pixels (pivot at 0) to screen pixels.
    struct Frame {
        Vector2 origin;
        Vector2 scale{1.0f, 1.0f};
        Rect local;
    };
    static Frame ScreenFrame();
    Frame ComputeFrame() const;
    Frame ParentFrame() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 size_{100.0f, 100.0f};
};

}  // namespace engine
