#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// One axis of the content and of the view, in screen pixels.
struct Span {
    float min;
    float length;
};

float Normalized(Span content, Span view) {
    const float hidden = content.length - view.length;
    return hidden > 0.0f ? (view.min - content.min) / hidden : 0.0f;
}

// How far the content must move for the axis to read the given position.
float ShiftFor(float position, Span content, Span view) {
    const float hidden = content.length - view.length;
    if (hidden <= 0.0f) {
        return 0.0f;
    }
    return view.min - mathf::Clamp01(position) * hidden - content.min;
}

Span Horizontal(const Rect& r) {
    return {r.x, r.width};
}
Span Vertical(const Rect& r) {
    return {r.y, r.height};
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    return viewport_ ? viewport_.get() : GetComponent<RectTransform>();
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = viewport();
    if (content_ == nullptr || view == nullptr) {
        return {};
    }
    const Rect c = content_->screenRect();
    const Rect v = view->screenRect();
    return {Normalized(Horizontal(c), Horizontal(v)), Normalized(Vertical(c), Vertical(v))};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const RectTransform* view = viewport();
    if (content_ == nullptr || view == nullptr) {
        return;
    }
    const Rect c = content_->screenRect();
    const Rect v = view->screenRect();
    content_->MoveOnScreen({ShiftFor(position.x, Horizontal(c), Horizontal(v)),
                            ShiftFor(position.y, Vertical(c), Vertical(v))});
}

void ScrollRect::Drag(Vector2 screenDelta) {
    const RectTransform* view = viewport();
    if (content_ == nullptr || view == nullptr) {
        return;
    }
    const Rect c = content_->screenRect();
    const Rect v = view->screenRect();
    // Content that fits in the view along an axis stays where it is laid out.
    const bool alongX = horizontal_ && c.width > v.width;
    const bool alongY = vertical_ && c.height > v.height;
    content_->MoveOnScreen({alongX ? screenDelta.x : 0.0f, alongY ? screenDelta.y : 0.0f});
    // Clamped: the content never leaves a gap inside the viewport.
    SetNormalizedPosition(normalizedPosition());
}

}  // namespace engine
