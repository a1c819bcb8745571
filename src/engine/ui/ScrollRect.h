#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

// A scroll view: dragging the held pointer across it moves the content inside
// the viewport, along the enabled axes, never past the content's edges.
// Give the viewport a RectMask2D so scrolled-away items cannot be tapped.
class ScrollRect : public Component {
public:
    RectTransform* content() const { return content_.get(); }
    void SetContent(Ref<RectTransform> content) { content_ = std::move(content); }
    // The visible window; the scroll view's own rectangle unless set.
    RectTransform* viewport() const;
    void SetViewport(Ref<RectTransform> viewport) { viewport_ = std::move(viewport); }

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool enabled) { horizontal_ = enabled; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool enabled) { vertical_ = enabled; }

    // Per axis, 0 shows the content's left (bottom) edge and 1 its right (top)
    // edge. An axis on which the content fits in the viewport reads 0 and does
    // not move. Setting clamps to [0, 1] and works on both axes, whatever the
    // drag settings say.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

private:
    friend class EventSystem;

    // The pointer moved by this many screen pixels while dragging this view.
    void Drag(Vector2 screenDelta);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
};

}  // namespace engine
