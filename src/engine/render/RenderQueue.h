#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace engine {

class LineRenderer;
class ParticleSystem;
class Runtime;
class SpriteRenderer;
class TextMesh;

// One thing to draw in the world.
struct WorldDrawItem {
    std::variant<const SpriteRenderer*, const LineRenderer*, const ParticleSystem*, const TextMesh*>
        renderer;
    // The renderer's world z: higher is further away.
    float z = 0.0f;
    int sortingOrder = 0;
    // Creation order of the renderer component.
    std::uint64_t creation = 0;
};

// What the world shows this frame, back to front: higher world z first (objects
// keep z = y, so lower objects come in front), then lower sortingOrder, then the
// renderer created first. A world text or bar drawn with its owner shares the
// owner's z and sorts in front of it by sortingOrder.
//
// Only enabled renderers on active objects with something to show are listed: a
// sprite with a name, a line with two points, a system with live particles, a
// text that is not empty. Screen canvases draw after the world, in the order of
// EventSystem::CanvasesBackToFront.
//
// The platform keeps one queue and collects it at the drawing step of each frame;
// the pointers are valid until the frame's objects next change (the next frame).
class RenderQueue {
public:
    void Collect(const Runtime& runtime);
    const std::vector<WorldDrawItem>& world() const { return world_; }

private:
    std::vector<WorldDrawItem> world_;
};

}  // namespace engine
