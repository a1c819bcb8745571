#pragma once

#include <SDL_rect.h>

#include "engine/core/Math.h"

namespace engine {

// Where the 1280×720 reference screen lies in the renderer's output pixels: scaled
// to fit and centred, so a window of any shape shows the whole 16:9 picture with
// bars beside or above it. Reference space has y up; output pixels have y down.
struct ScreenMapping {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static ScreenMapping Fit(int outputWidth, int outputHeight);

    Vector2 ToPixels(Vector2 reference) const;
    Vector2 ToReference(Vector2 pixels) const;
    SDL_FRect ToPixels(const Rect& reference) const;
    // The game area in output pixels.
    SDL_FRect area() const;
};

}  // namespace engine
