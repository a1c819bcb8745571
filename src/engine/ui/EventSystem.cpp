#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// The nearest active, enabled handler on the object or its ancestors, as a tap
// on a button's label belongs to the button.
template <class Handler>
Handler* HandlerInParents(GameObject& object) {
    for (Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (Handler* handler : t->gameObject().GetComponents<Handler>()) {
            if (handler->isActiveAndEnabled()) {
                return handler;
            }
        }
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::current() {
    return Runtime::Current().subsystem<EventSystem>();
}

void EventSystem::Register(Canvas& canvas) {
    canvases_.emplace_back(canvas);
}

std::vector<Canvas*> EventSystem::CanvasesBackToFront() const {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.get();
        if (canvas != nullptr && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return canvases;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<RaycastResult> hits;
    const std::vector<Canvas*> canvases = CanvasesBackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Graphic*> graphics = (*canvas)->GraphicsBackToFront();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            Graphic& g = **graphic;
            if (g.raycastTarget() && g.ContainsScreenPoint(screenPosition)) {
                hits.push_back(
                    {g, g.gameObject(), g.gameObject().layer(), (*canvas)->sortingOrder()});
            }
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverUI() const {
    return !RaycastAll(Runtime::Current().input().pointerPosition).empty();
}

GameObject* EventSystem::FrontTargetAt(Vector2 screenPosition) const {
    const std::vector<RaycastResult> hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

template <class Handler>
Handler* EventSystem::FrontHandlerAt(Vector2 screenPosition) const {
    GameObject* front = FrontTargetAt(screenPosition);
    return front != nullptr ? HandlerInParents<Handler>(*front) : nullptr;
}

// Press, then hold, then release: a press and its release may arrive in one frame.
void EventSystem::ProcessPointer(const InputState& input) {
    std::erase_if(canvases_, [](const Ref<Canvas>& ref) { return ref == nullptr; });
    if (input.pointerPressed) {
        Press(input.pointerPosition);
    }
    if (input.pointerHeld) {
        Hold(input.pointerPosition);
    }
    if (input.pointerReleased) {
        Release(input.pointerPosition);
    }
}

void EventSystem::Press(Vector2 position) {
    // A release that never arrived (focus lost) must not leave a button down.
    DropPressedButton();
    dragging_ = false;
    pressPosition_ = position;
    GameObject* front = FrontTargetAt(position);
    if (front == nullptr) {
        dragTarget_ = nullptr;
        return;
    }
    dragTarget_ = HandlerInParents<ScrollRect>(*front);
    // A non-interactable button in front still takes the press: what it covers is not pressed.
    Button* button = HandlerInParents<Button>(*front);
    if (button != nullptr && button->interactable()) {
        pressedButton_ = button;
        button->Press();
    }
}

void EventSystem::Hold(Vector2 position) {
    if (dragTarget_ && !dragging_ &&
        Vector2::Distance(position, pressPosition_) >= kDragThreshold) {
        dragging_ = true;
        lastDragPosition_ = pressPosition_;
        DropPressedButton();  // a drag is not a click
    }
    if (dragging_) {
        if (ScrollRect* view = dragTarget_.get()) {
            view->Drag(position - lastDragPosition_);
        }
        lastDragPosition_ = position;
    }
    if (Button* button = pressedButton_.get()) {
        button->SetPointerOver(FrontHandlerAt<Button>(position) == button);
    }
}

void EventSystem::Release(Vector2 position) {
    // The pointer may come up away from where it was last held.
    if (ScrollRect* view = dragTarget_.get(); view != nullptr && dragging_) {
        view->Drag(position - lastDragPosition_);
    }
    Button* button = std::exchange(pressedButton_, nullptr).get();
    dragTarget_ = nullptr;
    dragging_ = false;
    // State is reset first: a click listener may press, load a scene or destroy the button.
    if (button != nullptr) {
        button->Release(FrontHandlerAt<Button>(position) == button);
    }
}

void EventSystem::DropPressedButton() {
    if (Button* button = std::exchange(pressedButton_, nullptr).get()) {
        button->Release(false);
    }
}

}  // namespace engine
