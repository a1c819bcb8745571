/*
 * Records fills and triangles as commands, then compares, measures and replays them. The Add
 * methods store each command with the clip then in force, and triangle data goes into two arrays
 * shared by the whole list, of which a command holds a range. Stored indices count from the start
 * of the shared vertex array, so code that compares, hashes or copies a command first subtracts
 * its first vertex. Play sends a selection to the renderer in the order given, joining
 * neighbouring triangle commands that share texture and clip into one call.
 */
#include "engine/platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/sdl/TriangleClip.h"

namespace engine {

namespace {

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// FNV-1a over raw bytes.
constexpr std::uint64_t kHashSeed = 14695981039346656037ull;
std::uint64_t HashBytes(std::uint64_t hash, const void* bytes, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ p[i]) * 1099511628211ull;
    }
    return hash;
}

// Hashes the value's bytes as they lie in memory, so it suits only types without padding; stray
// padding bytes would give equal values different hashes.
template <class T>
std::uint64_t HashValue(std::uint64_t hash, const T& value) {
    return HashBytes(hash, &value, sizeof(value));
}

}  // namespace

// The clip goes too, so a new frame starts unclipped. The vectors keep their storage for the next
// frame.
void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    clip_.reset();
}

// Adds no command: the clip is copied into the commands added after it, until another replaces it
// or Clear drops it.
void DrawList::AddClip(const SDL_Rect& clip) {
    clip_ = clip;
}

void DrawList::AddFill(const SDL_FRect& pixels, SDL_Color color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Fill;
    command.fill = pixels;
    command.color = color;
    command.clipped = clip_.has_value();
    command.clip = clip_.value_or(SDL_Rect{});
    commands_.push_back(command);
}

void DrawList::AddTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices, const TriangleClip& clip) {
    const auto firstVertex = static_cast<int>(vertices_.size());
    const auto firstIndex = static_cast<int>(indices_.size());
    // Triangles wholly inside are copied as they are; only the others pay for being cut.
    if (clip.ContainsAll(vertices)) {
        vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
        for (const int index : indices) {
            // The caller's indices start at 0 and are moved to where the vertices landed: with 4
            // vertices already stored, 0, 1, 2 become 4, 5, 6.
            indices_.push_back(firstVertex + index);
        }
    } else {
        clip.Append(vertices, indices, vertices_, indices_);
    }
    const auto indexCount = static_cast<int>(indices_.size()) - firstIndex;
    // No command is stored without indices, and its vertices are taken back so that the shared
    // array holds no leftovers. Bounds relies on this when it reads a command's first vertex
    // unasked.
    if (indexCount == 0) {
        vertices_.resize(static_cast<std::size_t>(firstVertex));  // wholly off screen
        return;
    }
    DrawCommand command;
    command.texture = texture;
    command.firstVertex = firstVertex;
    command.vertexCount = static_cast<int>(vertices_.size()) - firstVertex;
    command.firstIndex = firstIndex;
    command.indexCount = indexCount;
    command.clipped = clip_.has_value();
    command.clip = clip_.value_or(SDL_Rect{});
    commands_.push_back(command);
}

// Copies one command with its own clip, leaving this list's current clip alone. The other list
// must not be this one, since a vector cannot insert a range of itself.
void DrawList::Append(const DrawList& other, std::size_t index) {
    DrawCommand command = other.commands_[index];
    if (command.kind == DrawCommand::Kind::Triangles) {
        const auto firstVertex = static_cast<int>(vertices_.size());
        const auto firstIndex = static_cast<int>(indices_.size());
        vertices_.insert(vertices_.end(), other.vertices_.begin() + command.firstVertex,
                         other.vertices_.begin() + command.firstVertex + command.vertexCount);
        for (int i = 0; i < command.indexCount; ++i) {
            // Index 12 of a command whose vertices began at 10 becomes 6 when they now begin at 4.
            indices_.push_back(other.indices_[command.firstIndex + i] - command.firstVertex +
                               firstVertex);
        }
        command.firstVertex = firstVertex;
        command.firstIndex = firstIndex;
    }
    commands_.push_back(command);
}

// The rectangle counts only when both are clipped.
bool DrawList::SameClip(const DrawCommand& a, const DrawCommand& b) const {
    return a.clipped == b.clipped && (!a.clipped || SDL_RectEquals(&a.clip, &b.clip) == SDL_TRUE);
}

bool DrawList::Same(std::size_t index, const DrawList& other, std::size_t otherIndex) const {
    const DrawCommand& a = commands_[index];
    const DrawCommand& b = other.commands_[otherIndex];
    if (a.kind != b.kind || !SameClip(a, b)) {
        return false;
    }
    if (a.kind == DrawCommand::Kind::Fill) {
        return SameRect(a.fill, b.fill) && SameColor(a.color, b.color);
    }
    // The counts are compared first, which keeps the comparisons below within both commands'
    // ranges.
    if (a.texture != b.texture || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) {
        return false;
    }
    // SDL_Vertex is floats and bytes without padding: equal bytes, equal vertices.
    if (std::memcmp(&vertices_[a.firstVertex], &other.vertices_[b.firstVertex],
                    sizeof(SDL_Vertex) * static_cast<std::size_t>(a.vertexCount)) != 0) {
        return false;
    }
    // Compared relative to each command's first vertex, because the same command may lie at
    // different places in the two arrays.
    for (int i = 0; i < a.indexCount; ++i) {
        if (indices_[a.firstIndex + i] - a.firstVertex !=
            other.indices_[b.firstIndex + i] - b.firstVertex) {
            return false;
        }
    }
    return true;
}

// Covers the same fields that Same compares. The texture enters as its pointer, so writing new
// pixels into it leaves the hash as it was; whoever keeps a drawn result must watch texture writes
// separately. Different commands could in principle share a hash, which Same can tell apart.
std::uint64_t DrawList::Hash(std::size_t index) const {
    const DrawCommand& command = commands_[index];
    std::uint64_t hash = HashValue(kHashSeed, command.kind);
    hash = HashValue(hash, command.clipped);
    if (command.clipped) {
        hash = HashValue(hash, command.clip);
    }
    if (command.kind == DrawCommand::Kind::Fill) {
        hash = HashValue(hash, command.fill);
        return HashValue(hash, command.color);
    }
    hash = HashValue(hash, command.texture);
    hash = HashBytes(hash, &vertices_[command.firstVertex],
                     sizeof(SDL_Vertex) * static_cast<std::size_t>(command.vertexCount));
    for (int i = 0; i < command.indexCount; ++i) {
        // Relative to the first vertex, so the hash does not change when commands earlier in the
        // frame come or go.
        hash = HashValue(hash, indices_[command.firstIndex + i] - command.firstVertex);
    }
    return hash;
}

// The pixels a command may touch, rounded outwards and then cut to its clip. A fill from 10.2 with
// width 5 gives 9 to 17, so a width of 8.
SDL_Rect DrawList::Bounds(std::size_t index) const {
    const DrawCommand& command = commands_[index];
    SDL_FRect area = command.fill;
    if (command.kind == DrawCommand::Kind::Triangles) {
        float left = vertices_[command.firstVertex].position.x;
        float top = vertices_[command.firstVertex].position.y;
        float right = left;
        float bottom = top;
        for (int i = 1; i < command.vertexCount; ++i) {
            const SDL_FPoint p = vertices_[command.firstVertex + i].position;
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            right = std::max(right, p.x);
            bottom = std::max(bottom, p.y);
        }
        area = {left, top, right - left, bottom - top};
    }
    // Whole pixels, one more all round: whatever the rasteriser rounds to stays inside.
    const int x = static_cast<int>(std::floor(area.x)) - 1;
    const int y = static_cast<int>(std::floor(area.y)) - 1;
    const int r = static_cast<int>(std::ceil(area.x + area.w)) + 1;
    const int b = static_cast<int>(std::ceil(area.y + area.h)) + 1;
    SDL_Rect bounds{x, y, std::max(0, r - x), std::max(0, b - y)};
    if (command.clipped) {
        SDL_Rect inside{};
        if (SDL_IntersectRect(&bounds, &command.clip, &inside) == SDL_FALSE) {
            // Wholly clipped away: a size of zero, which CoverGrid takes as meeting nothing.
            return {x, y, 0, 0};
        }
        bounds = inside;
    }
    return bounds;
}

// The box of texture pixels the command may read, from the extent of its texture coordinates, with
// one pixel more all round for filtering and rounding. In a texture 256 wide, coordinates 0.25 to
// 0.5 give 63 to 129.
SDL_Rect DrawList::SampledPixels(const DrawCommand& command) const {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(command.texture, nullptr, nullptr, &width, &height);
    // Starting from the opposite ends lets the first vertex set both sides; coordinates outside 0
    // to 1 only make the box larger.
    float left = 1.0f;
    float top = 1.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    for (int i = 0; i < command.vertexCount; ++i) {
        const SDL_FPoint uv = vertices_[command.firstVertex + i].tex_coord;
        left = std::min(left, uv.x);
        top = std::min(top, uv.y);
        right = std::max(right, uv.x);
        bottom = std::max(bottom, uv.y);
    }
    const int x = static_cast<int>(std::floor(left * static_cast<float>(width))) - 1;
    const int y = static_cast<int>(std::floor(top * static_cast<float>(height))) - 1;
    const int r = static_cast<int>(std::ceil(right * static_cast<float>(width))) + 1;
    const int b = static_cast<int>(std::ceil(bottom * static_cast<float>(height))) + 1;
    return {x, y, std::max(0, r - x), std::max(0, b - y)};
}

// Whether a write to these pixels could change what the list draws. It goes by boxes, so it may
// say yes for pixels that lie between the triangles a command samples.
bool DrawList::Reads(SDL_Texture* texture, const SDL_Rect& pixels) const {
    // Triangles without a texture also hold a null pointer, and they read nothing.
    if (texture == nullptr) {
        return false;
    }
    for (const DrawCommand& command : commands_) {
        if (command.kind != DrawCommand::Kind::Triangles || command.texture != texture) {
            continue;
        }
        const SDL_Rect sampled = SampledPixels(command);
        if (SDL_HasIntersection(&sampled, &pixels) == SDL_TRUE) {
            return true;
        }
    }
    return false;
}

// An estimate of the pixels shaded: the clip is not taken off, and overlapping triangles count
// each time.
double DrawList::Area(std::size_t index) const {
    const DrawCommand& command = commands_[index];
    if (command.kind == DrawCommand::Kind::Fill) {
        return static_cast<double>(command.fill.w) * command.fill.h;
    }
    double twice = 0.0;
    for (int i = 0; i + 2 < command.indexCount; i += 3) {
        const SDL_FPoint a = vertices_[indices_[command.firstIndex + i]].position;
        const SDL_FPoint b = vertices_[indices_[command.firstIndex + i + 1]].position;
        const SDL_FPoint d = vertices_[indices_[command.firstIndex + i + 2]].position;
        // The cross product is twice the triangle's area, and its sign depends on the winding,
        // hence the absolute value. Corners (0,0), (4,0) and (0,3) give 12, so an area of 6.
        twice += std::abs(static_cast<double>(b.x - a.x) * (d.y - a.y) -
                          static_cast<double>(d.x - a.x) * (b.y - a.y));
    }
    return twice * 0.5;
}

double DrawList::Area(std::span<const std::uint32_t> selection) const {
    double area = 0.0;
    for (const std::uint32_t index : selection) {
        area += Area(index);
    }
    return area;
}

double DrawList::Area() const {
    double area = 0.0;
    for (std::size_t c = 0; c < size(); ++c) {
        area += Area(c);
    }
    return area;
}

// Sets the renderer's clip only when it differs from the last one set here. That holds only while
// nothing else changes the clip during Play.
void DrawList::ApplyClip(SDL_Renderer* renderer, const DrawCommand& command) {
    if (playedClip_.has_value() == command.clipped &&
        (!command.clipped || SDL_RectEquals(&*playedClip_, &command.clip) == SDL_TRUE)) {
        return;
    }
    SDL_RenderSetClipRect(renderer, command.clipped ? &command.clip : nullptr);
    playedClip_ = command.clipped ? std::optional<SDL_Rect>(command.clip) : std::nullopt;
}

// The run has arrays of its own, so indices are moved once more, from the command's place in the
// list to its place in the run.
void DrawList::AppendRun(const DrawCommand& command) {
    const auto first = static_cast<int>(runVertices_.size());
    runVertices_.insert(runVertices_.end(), vertices_.begin() + command.firstVertex,
                        vertices_.begin() + command.firstVertex + command.vertexCount);
    for (int i = 0; i < command.indexCount; ++i) {
        runIndices_.push_back(indices_[command.firstIndex + i] - command.firstVertex + first);
    }
}

// Draws what has been gathered in one call and empties the run, keeping its storage. The clip must
// still be the run's when this is called.
void DrawList::FlushRun(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!runIndices_.empty()) {
        SDL_RenderGeometry(renderer, texture, runVertices_.data(),
                           static_cast<int>(runVertices_.size()), runIndices_.data(),
                           static_cast<int>(runIndices_.size()));
    }
    runVertices_.clear();
    runIndices_.clear();
}

void DrawList::Play(SDL_Renderer* renderer, std::span<const std::uint32_t> selection) {
    // The renderer's clip is unknown until the first command sets it.
    SDL_RenderSetClipRect(renderer, nullptr);
    // Forgets the clip remembered from an earlier Play, which ended by lifting it, so that
    // ApplyClip compares with what the renderer has now.
    playedClip_.reset();
    const DrawCommand* run = nullptr;  // the first command of the run being gathered
    for (const std::uint32_t index : selection) {
        const DrawCommand& command = commands_[index];
        // Only neighbours are joined, so the drawing order holds: with textures A, A, B, A there
        // are three calls, not two.
        const bool continues = run != nullptr && command.kind == DrawCommand::Kind::Triangles &&
                               command.texture == run->texture && SameClip(command, *run);
        // Flushed before ApplyClip below, or the gathered triangles would be drawn with the next
        // command's clip, and a fill would land under triangles that come before it.
        if (!continues && run != nullptr) {
            FlushRun(renderer, run->texture);
            run = nullptr;
        }
        ApplyClip(renderer, command);
        if (command.kind == DrawCommand::Kind::Fill) {
            SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b,
                                   command.color.a);
            SDL_RenderFillRectF(renderer, &command.fill);
            continue;
        }
        if (run == nullptr) {
            run = &command;
        }
        AppendRun(command);
    }
    // The last run has no command after it to flush it.
    if (run != nullptr) {
        FlushRun(renderer, run->texture);
    }
    // Leaves the renderer unclipped, so the last command's clip does not cut later drawing.
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Plays the whole list by selecting every index in order; the index array is a member, so its
// storage is reused from frame to frame.
void DrawList::Play(SDL_Renderer* renderer) {
    all_.resize(size());
    for (std::size_t c = 0; c < size(); ++c) {
        all_[c] = static_cast<std::uint32_t>(c);
    }
    Play(renderer, all_);
}

}  // namespace engine
