#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ButtonClickedEvent.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A clickable UI element. The EventSystem presses it when the pointer goes down
// on its object (or on a child), and clicks it when the pointer comes up over it
// again while it is interactable. Its target graphic shows the state by tint.
class Button : public Component {
public:
    struct Tints {
        Color normal = Color::white();
        Color pressed = Color::FromRGBA8(200, 200, 200);
        Color disabled = Color::FromRGBA8(200, 200, 200, 128);
    };

    ButtonClickedEvent& onClick() { return onClick_; }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    // The graphic that is tinted; the Graphic on the button's own object unless set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic);
    const Tints& tints() const { return tints_; }
    void SetTints(const Tints& tints);

    // Called as the pointer goes down on an interactable button, e.g. to start a
    // squash tween.
    void SetPressAnimation(std::function<void()> animation) {
        pressAnimation_ = std::move(animation);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventSystem;

    void Press();
    // While held: the press shows only while the pointer stays over the button.
    void SetPointerOver(bool over);
    // Ends a press; clicks when the pointer came up over the button.
    void Release(bool overButton);
    void ApplyTint();

    ButtonClickedEvent onClick_;
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Tints tints_;
    std::function<void()> pressAnimation_;
    bool pressed_ = false;
    bool pointerOver_ = false;
};

}  // namespace engine
