#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class TriangleClip;

// One step of a recorded picture: triangles with one texture, or a filled
// rectangle, each with the clip rectangle in effect when it was recorded.
struct DrawCommand {
    enum class Kind { Triangles, Fill };

    Kind kind = Kind::Triangles;
    SDL_Texture* texture = nullptr;  // null: untextured
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    SDL_FRect fill{};
    SDL_Color color{};
    bool clipped = false;
    SDL_Rect clip{};
};

// A frame's picture in output pixels, recorded to be compared with other frames'
// and then played onto the renderer, whole or in part. Consecutive triangles of
// one texture and clip are sent as one draw when played.
class DrawList {
public:
    void Clear();
    // The clip for the commands that follow.
    void AddClip(const SDL_Rect& clip);
    void AddFill(const SDL_FRect& pixels, SDL_Color color);
    // Indices count from the first of these vertices; what lies outside the clip's
    // bounds is cut off here.
    void AddTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices, const TriangleClip& clip);
    // A copy of another list's command, with its clip.
    void Append(const DrawList& other, std::size_t index);

    std::size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }
    // Whether command `index` draws what `other`'s command `otherIndex` draws.
    bool Same(std::size_t index, const DrawList& other, std::size_t otherIndex) const;
    // Equal commands hash alike.
    std::uint64_t Hash(std::size_t index) const;
    // The whole output pixels the command may touch (within its clip).
    SDL_Rect Bounds(std::size_t index) const;
    // Whether a command reads these pixels of the texture.
    bool Reads(SDL_Texture* texture, const SDL_Rect& pixels) const;
    // The output pixels the command covers.
    double Area(std::size_t index) const;
    double Area(std::span<const std::uint32_t> selection) const;
    double Area() const;
    // Sends the selected commands (indices in increasing order), or all of them.
    void Play(SDL_Renderer* renderer, std::span<const std::uint32_t> selection);
    void Play(SDL_Renderer* renderer);

private:
    // The texture pixels a command's texture coordinates span, a pixel wider all
    // round for filtering.
    SDL_Rect SampledPixels(const DrawCommand& command) const;
    bool SameClip(const DrawCommand& a, const DrawCommand& b) const;
    void AppendRun(const DrawCommand& command);
    void FlushRun(SDL_Renderer* renderer, SDL_Texture* texture);
    void ApplyClip(SDL_Renderer* renderer, const DrawCommand& command);

    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // from the first vertex of the list
    std::optional<SDL_Rect> clip_;
    // Scratch of Play, kept so that a frame allocates nothing.
    std::vector<SDL_Vertex> runVertices_;
    std::vector<int> runIndices_;
    std::vector<std::uint32_t> all_;
    std::optional<SDL_Rect> playedClip_;
};

}  // namespace engine
