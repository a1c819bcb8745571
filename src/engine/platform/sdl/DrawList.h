#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class TriangleClip;

// One step of a recorded picture: triangles with one texture, a filled rectangle,
// or a new clip rectangle for what follows.
struct DrawCommand {
    enum class Kind { Triangles, Fill, Clip };

    Kind kind = Kind::Triangles;
    SDL_Texture* texture = nullptr;  // null: untextured
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    SDL_FRect fill{};
    SDL_Color color{};
    SDL_Rect clip{};
};

// A frame's picture in output pixels, recorded to be compared with another frame's
// and then played onto the renderer. Consecutive triangles of one texture are sent
// as one draw when played.
class DrawList {
public:
    void Clear();
    void AddClip(const SDL_Rect& clip);
    void AddFill(const SDL_FRect& pixels, SDL_Color color);
    // Indices count from the first of these vertices; what lies outside the clip's
    // bounds is cut off here.
    void AddTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices, const TriangleClip& clip);

    std::size_t size() const { return commands_.size(); }
    // How many leading commands the two lists share.
    std::size_t CommonPrefix(const DrawList& other) const;
    // Whether one of the first `count` commands reads these pixels of the texture.
    bool Reads(std::size_t count, SDL_Texture* texture, const SDL_Rect& pixels) const;
    // The output pixels commands [from, to) cover, counted once per command.
    double Area(std::size_t from, std::size_t to) const;
    // Sends commands [from, to), starting with the clip in effect at `from`.
    void Play(SDL_Renderer* renderer, std::size_t from, std::size_t to);

private:
    bool SameCommand(std::size_t index, const DrawList& other) const;
    std::optional<SDL_Rect> ClipAt(std::size_t index) const;
    // The texture pixels a command's texture coordinates span, a pixel wider all
    // round for filtering.
    SDL_Rect SampledPixels(const DrawCommand& command) const;

    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;     // from the first vertex of the list
    std::vector<int> runIndices_;  // scratch of Play, kept so that a frame allocates nothing
};

}  // namespace engine
