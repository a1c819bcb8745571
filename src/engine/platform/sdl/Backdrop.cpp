#include "engine/platform/sdl/Backdrop.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/sdl/DrawList.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/ScreenMapping.h"

namespace engine {

namespace {

// A kept part must save at least this share of a screen's pixels to pay for the
// copy that replaces the clear.
constexpr double kWorthKeeping = 0.25;

double PixelsOf(SDL_Point size) {
    return static_cast<double>(size.x) * size.y;
}

SDL_Point OutputSize(SDL_Renderer* renderer) {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
}

}  // namespace

double Backdrop::Draw(DrawList& frame, const DrawList& previous,
                      std::span<const TextureWrite> writes) {
    SDL_Renderer* renderer = renderer_;
    const SDL_Point size = OutputSize(renderer);
    const double screen = PixelsOf(size);
    const std::size_t same = frame.CommonPrefix(previous);
    const bool sizeChanged = size.x != targetSize_.x || size.y != targetSize_.y;
    if (kept_ > 0 && (same < kept_ || sizeChanged || Overwritten(previous, writes))) {
        kept_ = 0;
    }
    framesLonger_ = same > kept_ ? framesLonger_ + 1 : 0;
    double shaded = 0.0;
    if (same > kept_ && (kept_ == 0 || framesLonger_ >= kFramesBeforeGrowing) &&
        frame.Area(0, same) >= kWorthKeeping * screen && TargetFits(size)) {
        shaded += Keep(frame, same);
        framesLonger_ = 0;
    }
    if (kept_ == 0) {
        Clear();
        frame.Play(renderer, 0, frame.size());
        return shaded + screen + frame.Area(0, frame.size());
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, target_.get(), nullptr, nullptr);
    frame.Play(renderer, kept_, frame.size());
    return shaded + screen + frame.Area(kept_, frame.size());
}

void Backdrop::Clear() const {
    const SDL_Point size = OutputSize(renderer_);
    const auto width = static_cast<float>(size.x);
    const auto height = static_cast<float>(size.y);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color background = ToSdlColor(background_);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);
    // The bars, when the window is not 16:9: thin rectangles, not a second pass
    // over the whole window.
    const SDL_FRect area = ScreenMapping::Fit(size.x, size.y).area();
    const SDL_FRect bars[] = {{0.0f, 0.0f, area.x, height},
                              {area.x + area.w, 0.0f, width - area.x - area.w, height},
                              {0.0f, 0.0f, width, area.y},
                              {0.0f, area.y + area.h, width, height - area.y - area.h}};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_FRect& bar : bars) {
        if (bar.w >= 0.5f && bar.h >= 0.5f) {
            SDL_RenderFillRectF(renderer_, &bar);
        }
    }
}

bool Backdrop::Overwritten(const DrawList& previous, std::span<const TextureWrite> writes) const {
    for (const TextureWrite& write : writes) {
        if (previous.Reads(kept_, write.texture, write.pixels)) {
            return true;
        }
    }
    return false;
}

bool Backdrop::TargetFits(SDL_Point size) {
    if (target_ != nullptr && size.x == targetSize_.x && size.y == targetSize_.y) {
        return true;
    }
    target_.reset();
    targetSize_ = {0, 0};
    if (unavailable_ || size.x <= 0 || size.y <= 0) {
        return false;
    }
    SDL_Renderer* renderer = renderer_;
    if (SDL_RenderTargetSupported(renderer) == SDL_TRUE) {
        target_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    }
    if (target_ == nullptr) {
        // Everything is then drawn every frame, as it would be without the backdrop.
        Debug::LogWarning(std::string("No texture to keep the picture's back in: ") +
                          SDL_GetError());
        unavailable_ = true;
        return false;
    }
    // Copied pixel for pixel over what is below: an exact copy.
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_.get(), SDL_ScaleModeNearest);
    targetSize_ = size;
    return true;
}

double Backdrop::Keep(DrawList& frame, std::size_t count) {
    SDL_Renderer* renderer = renderer_;
    SDL_SetRenderTarget(renderer, target_.get());
    Clear();
    frame.Play(renderer, 0, count);
    SDL_SetRenderTarget(renderer, nullptr);
    kept_ = count;
    return PixelsOf(targetSize_) + frame.Area(0, count);
}

}  // namespace engine
