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

}  // namespace

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::AddClip(const SDL_Rect& clip) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Clip;
    command.clip = clip;
    commands_.push_back(command);
}

void DrawList::AddFill(const SDL_FRect& pixels, SDL_Color color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Fill;
    command.fill = pixels;
    command.color = color;
    commands_.push_back(command);
}

void DrawList::AddTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices, const TriangleClip& clip) {
    const auto firstVertex = static_cast<int>(vertices_.size());
    const auto firstIndex = static_cast<int>(indices_.size());
    if (clip.ContainsAll(vertices)) {
        vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
        for (const int index : indices) {
            indices_.push_back(firstVertex + index);
        }
    } else {
        clip.Append(vertices, indices, vertices_, indices_);
    }
    const auto indexCount = static_cast<int>(indices_.size()) - firstIndex;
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
    commands_.push_back(command);
}

std::size_t DrawList::CommonPrefix(const DrawList& other) const {
    const std::size_t shorter = std::min(size(), other.size());
    std::size_t same = 0;
    while (same < shorter && SameCommand(same, other)) {
        ++same;
    }
    return same;
}

bool DrawList::SameCommand(std::size_t index, const DrawList& other) const {
    const DrawCommand& a = commands_[index];
    const DrawCommand& b = other.commands_[index];
    if (a.kind != b.kind) {
        return false;
    }
    switch (a.kind) {
        case DrawCommand::Kind::Clip:
            return SDL_RectEquals(&a.clip, &b.clip) == SDL_TRUE;
        case DrawCommand::Kind::Fill:
            return SameRect(a.fill, b.fill) && SameColor(a.color, b.color);
        case DrawCommand::Kind::Triangles:
            break;
    }
    if (a.texture != b.texture || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) {
        return false;
    }
    // SDL_Vertex is floats and bytes without padding: equal bytes, equal vertices.
    if (std::memcmp(&vertices_[a.firstVertex], &other.vertices_[b.firstVertex],
                    sizeof(SDL_Vertex) * static_cast<std::size_t>(a.vertexCount)) != 0) {
        return false;
    }
    for (int i = 0; i < a.indexCount; ++i) {
        if (indices_[a.firstIndex + i] - a.firstVertex !=
            other.indices_[b.firstIndex + i] - b.firstVertex) {
            return false;
        }
    }
    return true;
}

SDL_Rect DrawList::SampledPixels(const DrawCommand& command) const {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(command.texture, nullptr, nullptr, &width, &height);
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

bool DrawList::Reads(std::size_t count, SDL_Texture* texture, const SDL_Rect& pixels) const {
    for (std::size_t i = 0; i < std::min(count, size()); ++i) {
        const DrawCommand& command = commands_[i];
        if (command.kind != DrawCommand::Kind::Triangles || command.texture != texture ||
            texture == nullptr) {
            continue;
        }
        const SDL_Rect sampled = SampledPixels(command);
        if (SDL_HasIntersection(&sampled, &pixels) == SDL_TRUE) {
            return true;
        }
    }
    return false;
}

double DrawList::Area(std::size_t from, std::size_t to) const {
    double area = 0.0;
    for (std::size_t c = from; c < std::min(to, size()); ++c) {
        const DrawCommand& command = commands_[c];
        if (command.kind == DrawCommand::Kind::Fill) {
            area += static_cast<double>(command.fill.w) * command.fill.h;
            continue;
        }
        double twice = 0.0;
        for (int i = 0; i + 2 < command.indexCount; i += 3) {
            const SDL_FPoint a = vertices_[indices_[command.firstIndex + i]].position;
            const SDL_FPoint b = vertices_[indices_[command.firstIndex + i + 1]].position;
            const SDL_FPoint d = vertices_[indices_[command.firstIndex + i + 2]].position;
            twice += std::abs(static_cast<double>(b.x - a.x) * (d.y - a.y) -
                              static_cast<double>(d.x - a.x) * (b.y - a.y));
        }
        area += twice * 0.5;
    }
    return area;
}

std::optional<SDL_Rect> DrawList::ClipAt(std::size_t index) const {
    for (std::size_t c = std::min(index, size()); c > 0; --c) {
        if (commands_[c - 1].kind == DrawCommand::Kind::Clip) {
            return commands_[c - 1].clip;
        }
    }
    return std::nullopt;
}

void DrawList::Play(SDL_Renderer* renderer, std::size_t from, std::size_t to) {
    const std::optional<SDL_Rect> clip = ClipAt(from);
    SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
    to = std::min(to, size());
    std::size_t c = from;
    while (c < to) {
        const DrawCommand& command = commands_[c];
        if (command.kind == DrawCommand::Kind::Clip) {
            SDL_RenderSetClipRect(renderer, &command.clip);
            ++c;
            continue;
        }
        if (command.kind == DrawCommand::Kind::Fill) {
            SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b,
                                   command.color.a);
            SDL_RenderFillRectF(renderer, &command.fill);
            ++c;
            continue;
        }
        // The run of triangles with this texture; their vertices and indices follow
        // one another in the list.
        std::size_t end = c + 1;
        while (end < to && commands_[end].kind == DrawCommand::Kind::Triangles &&
               commands_[end].texture == command.texture) {
            ++end;
        }
        // Counted from the run's first vertex, so the renderer sees only the run's.
        const DrawCommand& last = commands_[end - 1];
        runIndices_.clear();
        for (int i = command.firstIndex; i < last.firstIndex + last.indexCount; ++i) {
            runIndices_.push_back(indices_[i] - command.firstVertex);
        }
        SDL_RenderGeometry(renderer, command.texture, &vertices_[command.firstVertex],
                           last.firstVertex + last.vertexCount - command.firstVertex,
                           runIndices_.data(), static_cast<int>(runIndices_.size()));
        c = end;
    }
}

}  // namespace engine
