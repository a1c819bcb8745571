/*
 * Turns the object trees of a Runtime into one flat, sorted draw list. Collect empties the list,
 * walks down from each root and appends an item for each renderer that passes the filters, then
 * sorts the result. The items hold plain pointers to the components, so the queue owns nothing it
 * lists.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

using Drawable = decltype(WorldDrawItem::renderer);

// The renderer as the platform draws it, when it has something to show.
std::optional<Drawable> ToDrawable(const Renderer& renderer) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        return sprite->sprite().empty() ? std::nullopt : std::optional<Drawable>(sprite);
    }
    if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
        return line->points().size() < 2 ? std::nullopt : std::optional<Drawable>(line);
    }
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(&renderer)) {
        return particles->particleCount() == 0 ? std::nullopt : std::optional<Drawable>(particles);
    }
    if (const auto* text = dynamic_cast<const TextMesh*>(&renderer)) {
        return text->text().empty() ? std::nullopt : std::optional<Drawable>(text);
    }
    // A renderer of another type is left out, so a new drawable type needs a branch here as well
    // as an alternative in the variant.
    return std::nullopt;
}

void CollectObject(const GameObject& object, std::vector<WorldDrawItem>& out) {
    // Walking down from the roots, an inactive object hides its whole subtree.
    if (!object.activeSelf()) {
        return;
    }
    for (const auto& component : object.components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (renderer == nullptr || !renderer->isActiveAndEnabled()) {
            continue;
        }
        if (const std::optional<Drawable> drawable = ToDrawable(*renderer)) {
            // The z is copied now, so moving the object afterwards does not change its place until
            // the next Collect.
            out.push_back({*drawable, object.transform().position().z, renderer->sortingOrder(),
                           renderer->instanceId()});
        }
    }
    for (const Transform* child : object.transform().children()) {
        CollectObject(child->gameObject(), out);
    }
}

// Depth is compared exactly, so the slightest z difference outweighs sortingOrder: z 2 with order
// 9 draws before z 1 with order 0.
bool DrawsBefore(const WorldDrawItem& a, const WorldDrawItem& b) {
    if (a.z != b.z) {
        return a.z > b.z;
    }
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder < b.sortingOrder;
    }
    // std::sort does not keep the order of equal items; this last key stops overlapping renderers
    // from swapping places between frames.
    return a.creation < b.creation;
}

}  // namespace

void RenderQueue::Collect(const Runtime& runtime) {
    world_.clear();
    for (const GameObject* root : runtime.roots()) {
        CollectObject(*root, world_);
    }
    std::sort(world_.begin(), world_.end(), DrawsBefore);
}

}  // namespace engine
