#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic 2D camera: data only, the platform draws through it. It looks
// down from its object's world position (x, y) onto the 1280×720 reference
// screen (origin lower-left, y up); it neither rotates nor scales with its object.
class Camera : public Component {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;
    static constexpr float kDefaultOrthographicSize = 5.0f;

    // What a camera shows at one moment; also the view of the default camera.
    struct View {
        Vector2 position;
        float orthographicSize = kDefaultOrthographicSize;  // half the visible height, world units

        // 72 at the default size.
        float pixelsPerUnit() const { return kReferenceHeight / (2.0f * orthographicSize); }
        Vector2 ScreenToWorldPoint(Vector2 screen) const;
        Vector2 WorldToScreenPoint(Vector2 world) const;
    };

    // The first active, enabled camera in hierarchy order (roots in creation
    // order), or a default view at the origin when there is none.
    static View main();

    float orthographicSize() const { return orthographicSize_; }
    // Sizes of zero or less are refused: they would divide by zero.
    void SetOrthographicSize(float halfHeight);

    View view() const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const { return view().ScreenToWorldPoint(screen); }
    Vector2 WorldToScreenPoint(Vector2 world) const { return view().WorldToScreenPoint(world); }

private:
    float orthographicSize_ = kDefaultOrthographicSize;
};

}  // namespace engine
