/*
 * Converts between reference space and output pixels with one scale and two offsets, so shapes
 * keep their proportions. Fit derives the three numbers; ToPixels and ToReference apply and undo
 * them, flipping y on the way.
 */
#include "engine/platform/sdl/ScreenMapping.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

ScreenMapping ScreenMapping::Fit(int outputWidth, int outputHeight) {
    ScreenMapping m;
    m.scale = std::min(static_cast<float>(outputWidth) / Camera::kReferenceWidth,
                       static_cast<float>(outputHeight) / Camera::kReferenceHeight);
    // ToReference divides by the scale, so zero must not get through.
    if (m.scale <= 0.0f) {
        m.scale = 1.0f;  // a minimised window reports 0×0
    }
    // Half the leftover space goes on each side: 1920×1200 gives scale 1.5, offsetX 0 and offsetY
    // (1200 − 1080) / 2 = 60.
    m.offsetX = (static_cast<float>(outputWidth) - Camera::kReferenceWidth * m.scale) * 0.5f;
    m.offsetY = (static_cast<float>(outputHeight) - Camera::kReferenceHeight * m.scale) * 0.5f;
    return m;
}

Vector2 ScreenMapping::ToPixels(Vector2 reference) const {
    return {offsetX + reference.x * scale,
            offsetY + (Camera::kReferenceHeight - reference.y) * scale};
}

Vector2 ScreenMapping::ToReference(Vector2 pixels) const {
    return {(pixels.x - offsetX) / scale, Camera::kReferenceHeight - (pixels.y - offsetY) / scale};
}

SDL_FRect ScreenMapping::ToPixels(const Rect& reference) const {
    const Vector2 topLeft = ToPixels(Vector2{reference.x, reference.y + reference.height});
    return {topLeft.x, topLeft.y, reference.width * scale, reference.height * scale};
}

SDL_FRect ScreenMapping::area() const {
    return ToPixels(Rect{0.0f, 0.0f, Camera::kReferenceWidth, Camera::kReferenceHeight});
}

}  // namespace engine
