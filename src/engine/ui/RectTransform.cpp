/*
 * Works out where a UI rectangle lies by recursing up the hierarchy: a frame is built from its
 * parent's frame, with the reference screen at the top. Nothing is cached, so a moved or scaled
 * ancestor shows in the next call. Moving goes the other way and turns a screen distance back into
 * the parent's pixels.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 Scaled(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

Vector2 RectTransform::anchoredPosition() const {
    return transform().localPosition();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Keeps the depth, which a two-dimensional position does not carry.
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({position.x, position.y, z});
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

RectTransform::Frame RectTransform::ScreenFrame() {
    return {{}, {1.0f, 1.0f}, Canvas::referenceRect()};
}

RectTransform::Frame RectTransform::ParentFrame() const {
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        const GameObject& ancestor = t->gameObject();
        if (const auto* parentRect = ancestor.GetComponent<RectTransform>()) {
            return parentRect->ComputeFrame();
        }
        // A canvas bounds the search: what lies above it is not UI.
        if (ancestor.GetComponent<Canvas>() != nullptr) {
            return ScreenFrame();
        }
    }
    return ScreenFrame();
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    // A root canvas is driven to the whole screen, whatever its own settings.
    if (const Canvas* canvas = GetComponent<Canvas>();
        canvas != nullptr && canvas->isRootCanvas()) {
        return ScreenFrame();
    }
    const Frame parent = ParentFrame();
    const Rect& area = parent.local;
    // In a 1280×720 parent area starting at (0, 0), anchors both at 0.5 meet at (640, 360), so the
    // span is zero and size_ alone is the size. Anchors at 0 and 1 give a span of 1280×720, to
    // which size_ is added.
    const Vector2 low{area.x + anchorMin_.x * area.width, area.y + anchorMin_.y * area.height};
    const Vector2 high{area.x + anchorMax_.x * area.width, area.y + anchorMax_.y * area.height};
    const Vector2 span = high - low;
    const Vector2 size = span + size_;
    const Vector2 pivotInParent = low + Scaled(span, pivot_) + anchoredPosition();
    const Vector3 localScale = transform().localScale();
    // The local rectangle is laid out around the pivot at 0: a width of 100 with pivot 0.5 runs
    // from -50 to 50, so scaling leaves the pivot in place.
    return {parent.origin + Scaled(parent.scale, pivotInParent),
            Scaled(parent.scale, {localScale.x, localScale.y}),
            {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}};
}

Rect RectTransform::screenRect() const {
    const Frame frame = ComputeFrame();
    const Vector2 a = frame.origin + Scaled(frame.scale, {frame.local.x, frame.local.y});
    const Vector2 b = frame.origin + Scaled(frame.scale, {frame.local.x + frame.local.width,
                                                          frame.local.y + frame.local.height});
    // A negative scale flips the rectangle; it still covers the same pixels.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void RectTransform::MoveOnScreen(Vector2 screenDelta) {
    // The position is in the parent's pixels, so this object's own scale must not enter: under a
    // parent scale of 2, a screen shift of 10 adds 5.
    const Vector2 scale = ParentFrame().scale;
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return;
    }
    SetAnchoredPosition(anchoredPosition() +
                        Vector2{screenDelta.x / scale.x, screenDelta.y / scale.y});
}

}  // namespace engine
