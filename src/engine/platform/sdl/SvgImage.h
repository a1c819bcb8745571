#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Math.h"

struct _RsvgHandle;
struct SDL_Surface;

namespace engine {

// An SVG file parsed once and rasterised on demand at any pixel size.
class SvgImage {
public:
    // Null (and logged) when the file cannot be parsed.
    static std::unique_ptr<SvgImage> Load(const std::filesystem::path& file);
    ~SvgImage();
    SvgImage(const SvgImage&) = delete;
    SvgImage& operator=(const SvgImage&) = delete;

    // The size the file declares, in pixels (its view box when it declares none).
    Vector2 size() const { return size_; }

    // A new ARGB8888 surface of the picture stretched to width × height, with
    // straight alpha; the caller frees it. Null when out of memory.
    SDL_Surface* Rasterize(int width, int height) const;

private:
    SvgImage(_RsvgHandle* handle, Vector2 size) : handle_(handle), size_(size) {}

    _RsvgHandle* handle_;
    Vector2 size_;
};

}  // namespace engine
