/*
 * Gathers the graphics under a canvas with a depth-first walk that yields drawing order.
 * Constructing a canvas registers it with the current EventSystem, so a Runtime must be current by
 * then.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!object.activeInHierarchy()) {
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) {
            out.push_back(graphic);
        }
    }
    for (const Transform* child : object.transform().children()) {
        CollectGraphics(child->gameObject(), out);
    }
}

}  // namespace

Canvas::Canvas() {
    EventSystem::current().Register(*this);
}

// The UI and the world share one reference screen.
Rect Canvas::referenceRect() {
    return {0.0f, 0.0f, Camera::kReferenceWidth, Camera::kReferenceHeight};
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    // Starting at the parent keeps this canvas out of its own search.
    return parent == nullptr || parent->gameObject().GetComponentInParent<Canvas>() == nullptr;
}

std::vector<Graphic*> Canvas::GraphicsBackToFront() const {
    std::vector<Graphic*> graphics;
    // Nested canvases are not skipped: their graphics come in tree order, whatever their own
    // sorting order.
    CollectGraphics(gameObject(), graphics);
    return graphics;
}

}  // namespace engine
