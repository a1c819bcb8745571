#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/WindowPlacement.h"
#include "engine/platform/sdl/SvgImage.h"

namespace engine {

SdlWindow::SdlWindow() {
    // The 2D picture never tests depth, and without a depth buffer Mesa's
    // software rasteriser may take its faster path for whole rectangles.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               placement_.width, placement_.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                   (placement_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window_ == nullptr) {
        throw std::runtime_error(std::string("Could not open the window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window_, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
    SetIcon();
    // Frames are paced by the platform to the target frame rate, not by vsync, so
    // that the pace is the same on every driver (the software one has no vsync).
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("Could not create a renderer: " + reason);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (rendererName().starts_with("opengl")) {
        flushGl_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
}

// The desktop entry's icon, drawn from the same SVG; a window without it still works.
void SdlWindow::SetIcon() {
    constexpr int kIconPixels = 64;
    const std::optional<std::filesystem::path> file = Resources::FindFile("icons/velmora.svg");
    const std::unique_ptr<SvgImage> picture = file ? SvgImage::Load(*file) : nullptr;
    SDL_Surface* icon = picture ? picture->Rasterize(kIconPixels, kIconPixels) : nullptr;
    if (icon == nullptr) {
        Debug::LogWarning("The window has no icon (icons/velmora.svg)");
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

SdlWindow::~SdlWindow() {
    placement_.fullscreen = isFullscreen();
    placement_.Save();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

std::string SdlWindow::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

void SdlWindow::FollowSize() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    mapping_ = ScreenMapping::Fit(width, height);
    // Full screen keeps the size the window had before it, for the next run.
    if (!isFullscreen()) {
        SDL_GetWindowSize(window_, &placement_.width, &placement_.height);
    }
}

bool SdlWindow::SaveScreenshot(const std::filesystem::path& file) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
        &SDL_FreeSurface);
    if (surface == nullptr) {
        Debug::LogError(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    // Reading ignores the clip rectangle only when it is off.
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          surface->pixels, surface->pitch);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (read != 0) {
        Debug::LogError(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Debug::LogError("Screenshot failed: could not write " + file.string() + ": " +
                        IMG_GetError());
        return false;
    }
    return true;
}

void SdlWindow::Submit() {
    SDL_RenderFlush(renderer_);
    if (flushGl_ != nullptr) {
        flushGl_();
    }
}

void SdlWindow::Present() {
    SDL_RenderPresent(renderer_);
}

bool SdlWindow::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Debug::LogWarning(std::string("Could not change full screen: ") + SDL_GetError());
    }
}

Vector2 SdlWindow::WindowToReference(Vector2 windowPoint) const {
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    int pixelsWide = 0;
    int pixelsHigh = 0;
    SDL_GetRendererOutputSize(renderer_, &pixelsWide, &pixelsHigh);
    // On high-DPI screens one point covers several output pixels.
    const float density =
        pointsWide > 0 ? static_cast<float>(pixelsWide) / static_cast<float>(pointsWide) : 1.0f;
    return mapping_.ToReference(windowPoint * density);
}

Vector2 SdlWindow::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
