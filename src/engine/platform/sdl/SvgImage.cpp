#include "engine/platform/sdl/SvgImage.h"

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Cairo stores colour premultiplied by alpha; SDL blends straight colour. Dividing
// restores the colour, and fully transparent pixels take the colour of an opaque
// neighbour, so that filtering at the edges blends towards the edge's own colour
// instead of towards black (the dark fringe).
void ToStraightAlpha(std::uint32_t* pixels, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 0 || a == 255) {
                continue;
            }
            const auto unpremultiply = [a](std::uint32_t c) {
                return std::min<std::uint32_t>((c * 255 + a / 2) / a, 255);
            };
            row[x] = (a << 24) | (unpremultiply((p >> 16) & 0xFF) << 16) |
                     (unpremultiply((p >> 8) & 0xFF) << 8) | unpremultiply(p & 0xFF);
        }
    }
    const std::vector<std::uint32_t> source(pixels,
                                            pixels + static_cast<std::ptrdiff_t>(height) * stride);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * stride + x;
            if ((source[at] >> 24) != 0) {
                continue;
            }
            constexpr int kNeighbours[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& [dx, dy] : kNeighbours) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                    continue;
                }
                const std::uint32_t neighbour =
                    source[static_cast<std::ptrdiff_t>(ny) * stride + nx];
                if ((neighbour >> 24) != 0) {
                    pixels[at] = neighbour & 0x00FFFFFF;
                    break;
                }
            }
        }
    }
}

}  // namespace

std::unique_ptr<SvgImage> SvgImage::Load(const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (handle == nullptr) {
        Debug::LogError("Could not read the picture " + file.string() + ": " +
                        (error != nullptr ? error->message : "unknown error"));
        g_clear_error(&error);
        return nullptr;
    }
    gdouble width = 0.0;
    gdouble height = 0.0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) == FALSE) {
        // Only a view box: its size stands for pixels.
        gboolean hasWidth = FALSE;
        gboolean hasHeight = FALSE;
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, nullptr, &hasHeight, nullptr,
                                             &hasViewBox, &viewBox);
        width = hasViewBox ? viewBox.width : 0.0;
        height = hasViewBox ? viewBox.height : 0.0;
    }
    if (width <= 0.0 || height <= 0.0) {
        Debug::LogError("The picture " + file.string() + " declares no size");
        g_object_unref(handle);
        return nullptr;
    }
    return std::unique_ptr<SvgImage>(
        new SvgImage(handle, {static_cast<float>(width), static_cast<float>(height)}));
}

SvgImage::~SvgImage() {
    g_object_unref(handle_);
}

SDL_Surface* SvgImage::Rasterize(int width, int height) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_memset(surface->pixels, 0, static_cast<std::size_t>(surface->pitch) * height);
    // Cairo's ARGB32 is a native-endian 0xAARRGGBB word, as SDL's ARGB8888 is, so
    // cairo draws straight into the surface's memory.
    cairo_surface_t* target =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                            CAIRO_FORMAT_ARGB32, width, height, surface->pitch);
    cairo_t* cairo = cairo_create(target);
    // The picture at its own size, stretched onto the raster. A raster rounded to whole
    // pixels is a little off the picture's aspect; drawn into a viewport of that shape,
    // the picture would be fitted inside it and its edge columns would show what lies
    // beyond the view box (a seam where two pictures meet).
    cairo_scale(cairo, width / static_cast<double>(size_.x), height / static_cast<double>(size_.y));
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(size_.x),
                                 static_cast<double>(size_.y)};
    GError* error = nullptr;
    if (rsvg_handle_render_document(handle_, cairo, &viewport, &error) == FALSE) {
        Debug::LogError(std::string("Could not draw a picture: ") +
                        (error != nullptr ? error->message : "unknown error"));
        g_clear_error(&error);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    ToStraightAlpha(static_cast<std::uint32_t*>(surface->pixels), width, height,
                    surface->pitch / 4);
    return surface;
}

}  // namespace engine
