#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class ScrollRect;
struct InputState;

// One raycast target under a screen point.
struct RaycastResult {
    Ref<Graphic> graphic;
    Ref<GameObject> gameObject;
    Layer layer = Layer::Default;
    int sortingOrder = 0;
};

// Routes the pointer to the UI: raycasts against the graphics of the canvases,
// presses and clicks buttons, and drags scroll views. The Runtime owns it and
// feeds it each frame's input at step 4. Only active objects take part.
class EventSystem {
public:
    // A press that travels this far (screen pixels) becomes a drag: a scroll view
    // under it scrolls and the button under it is not clicked.
    static constexpr float kDragThreshold = 10.0f;

    static EventSystem& current();

    // Called by every canvas as it is created.
    void Register(Canvas& canvas);

    // Active root canvases back to front: lower sorting order first, then creation
    // order. Drawing and raycasts both follow it. Valid for this frame only.
    std::vector<Canvas*> CanvasesBackToFront() const;
    // The raycast targets under the point, front first: higher sorting order first,
    // and within a canvas the later in depth-first hierarchy order.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    // For game code that must ignore taps meant for the UI.
    bool IsPointerOverUI() const;

    void ProcessPointer(const InputState& input);

private:
    GameObject* FrontTargetAt(Vector2 screenPosition) const;
    // The front-most raycast target's Button (or ScrollRect), its own or an
    // ancestor's; null when the front target has none.
    template <class Handler>
    Handler* FrontHandlerAt(Vector2 screenPosition) const;

    void Press(Vector2 position);
    void Hold(Vector2 position);
    void Release(Vector2 position);
    // Ends the current button press without a click.
    void DropPressedButton();

    std::vector<Ref<Canvas>> canvases_;
    Ref<Button> pressedButton_;
    Ref<ScrollRect> dragTarget_;
    Vector2 pressPosition_;
    Vector2 lastDragPosition_;
    bool dragging_ = false;
};

}  // namespace engine
