#pragma once

#include <SDL_render.h>

#include <span>
#include <vector>

namespace engine {

// Cuts triangles to a rectangle of output pixels before they reach the renderer.
//
// Mesa's software rasteriser tests every vertex against the viewport and, when
// even one lies outside, sends the whole draw through its slow per-triangle
// clipping stages: one spark flying off the top of the screen cost the batch of
// the entire world about half a millisecond a frame. Cut here, nothing the
// renderer receives needs clipping, and what is off screen is not sent at all.
class TriangleClip {
public:
    // A hair inside the rectangle, so that a vertex on its edge cannot land a
    // rounding error outside the viewport; no pixel centre lies in the margin.
    explicit TriangleClip(const SDL_FRect& bounds);

    bool Contains(const SDL_Vertex& vertex) const;
    bool ContainsAll(std::span<const SDL_Vertex> vertices) const;

    // Appends the parts of the triangles that lie inside, colours and texture
    // coordinates interpolated along the cut edges. Indices count from the
    // first of `vertices`; appended indices from the first of `outVertices`.
    void Append(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices) const;

private:
    float left_;
    float top_;
    float right_;
    float bottom_;
};

}  // namespace engine
