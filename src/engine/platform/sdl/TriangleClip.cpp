/*
 * Clips indexed triangles to a slightly shrunken rectangle. Append runs each triangle through four
 * CutBy passes, left, right, top and bottom, with two buffers swapping roles as source and target,
 * and splits what remains into triangles added to the caller's arrays. Contains and ContainsAll
 * test against the same four bounds, so a caller can tell whether cutting is needed.
 */
#include "engine/platform/sdl/TriangleClip.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kMargin = 1.0f / 64.0f;

// A triangle cut by four edges has at most seven corners.
using Polygon = std::array<SDL_Vertex, 8>;

Uint8 Mix(Uint8 a, Uint8 b, float t) {
    // The subtraction is done in int, so a falling channel does not wrap: 200 to 100 at 0.25 gives
    // 175.
    return static_cast<Uint8>(std::lround(static_cast<float>(a) + (b - a) * t));
}

SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    return {{a.position.x + (b.position.x - a.position.x) * t,
             a.position.y + (b.position.y - a.position.y) * t},
            {Mix(a.color.r, b.color.r, t), Mix(a.color.g, b.color.g, t),
             Mix(a.color.b, b.color.b, t), Mix(a.color.a, b.color.a, t)},
            {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
             a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

// One side of the rectangle: the inside is where the coordinate on `axis` is on
// the `inward` side of `at`.
struct Edge {
    float SDL_FPoint::*axis;
    float at;
    float inward;  // +1 or -1

    float Distance(const SDL_Vertex& v) const { return (v.position.*axis - at) * inward; }
};

// Keeps the part of the polygon inside the edge. Cut corners are put exactly on
// the edge, so that rounding cannot carry them back out across an edge cut before.
int CutBy(const Polygon& from, int count, const Edge& edge, Polygon& to) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& a = from[i];
        const SDL_Vertex& b = from[(i + 1) % count];
        const float da = edge.Distance(a);
        const float db = edge.Distance(b);
        if (da >= 0.0f) {
            to[kept++] = a;
        }
        // Exactly one end is outside here, so da - db cannot be zero. With da 10 and db -30 the
        // cut is at t = 0.25. A corner exactly on the edge has distance 0 and counts as inside.
        if ((da < 0.0f) != (db < 0.0f)) {
            SDL_Vertex& cut = to[kept++];
            cut = Mix(a, b, da / (da - db));
            cut.position.*edge.axis = edge.at;
        }
    }
    return kept;
}

}  // namespace

TriangleClip::TriangleClip(const SDL_FRect& bounds)
    : left_(bounds.x + kMargin),
      top_(bounds.y + kMargin),
      right_(bounds.x + bounds.w - kMargin),
      bottom_(bounds.y + bounds.h - kMargin) {}

bool TriangleClip::Contains(const SDL_Vertex& vertex) const {
    const SDL_FPoint& p = vertex.position;
    return p.x >= left_ && p.x <= right_ && p.y >= top_ && p.y <= bottom_;
}

bool TriangleClip::ContainsAll(std::span<const SDL_Vertex> vertices) const {
    return std::all_of(vertices.begin(), vertices.end(),
                       [this](const SDL_Vertex& v) { return Contains(v); });
}

// `vertices` must not view `outVertices`, whose growth may move its storage. Each triangle gets
// corners of its own, even where the input shared them.
void TriangleClip::Append(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                          std::vector<SDL_Vertex>& outVertices,
                          std::vector<int>& outIndices) const {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Polygon polygon{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        Polygon scratch;
        int count = 3;
        count = CutBy(polygon, count, {&SDL_FPoint::x, left_, 1.0f}, scratch);
        count = CutBy(scratch, count, {&SDL_FPoint::x, right_, -1.0f}, polygon);
        count = CutBy(polygon, count, {&SDL_FPoint::y, top_, 1.0f}, scratch);
        count = CutBy(scratch, count, {&SDL_FPoint::y, bottom_, -1.0f}, polygon);
        if (count < 3) {
            continue;
        }
        const auto first = static_cast<int>(outVertices.size());
        outVertices.insert(outVertices.end(), polygon.begin(), polygon.begin() + count);
        // Fans out from the first corner, keeping the winding: five corners give 0-1-2, 0-2-3 and
        // 0-3-4. This works because a triangle cut by straight edges stays convex.
        for (int corner = 1; corner + 1 < count; ++corner) {
            outIndices.insert(outIndices.end(), {first, first + corner, first + corner + 1});
        }
    }
}

}  // namespace engine
