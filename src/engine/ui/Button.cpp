/*
 * Tracks a press and shows it as a tint. Press, SetPointerOver and Release update pressed_ and
 * pointerOver_, then ApplyTint derives the colour from the current flags. A click needs a Press
 * that is still standing when Release arrives.
 */
#include "engine/ui/Button.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

Graphic* Button::targetGraphic() const {
    return targetGraphic_ ? targetGraphic_.get() : GetComponent<Graphic>();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ApplyTint();
}

void Button::SetTargetGraphic(Ref<Graphic> graphic) {
    // The old graphic gets white back before the switch, or it would keep the last tint.
    if (Graphic* previous = targetGraphic()) {
        previous->SetTint(Color::white());
    }
    targetGraphic_ = std::move(graphic);
    ApplyTint();
}

void Button::SetTints(const Tints& tints) {
    tints_ = tints;
    ApplyTint();
}

void Button::OnEnable() {
    ApplyTint();
}

void Button::OnDisable() {
    // A Release that comes later finds no press, so a button disabled while held does not click.
    pressed_ = false;
    if (Graphic* graphic = targetGraphic()) {
        graphic->SetTint(Color::white());
    }
}

void Button::Press() {
    pressed_ = true;
    pointerOver_ = true;
    ApplyTint();
    if (pressAnimation_) {
        // A copy: the animation may replace itself.
        const std::function<void()> animation = pressAnimation_;
        animation();
    }
}

void Button::SetPointerOver(bool over) {
    if (pointerOver_ != over) {
        pointerOver_ = over;
        ApplyTint();
    }
}

void Button::Release(bool overButton) {
    const bool wasPressed = std::exchange(pressed_, false);
    ApplyTint();
    // Checked again because the button may have been switched off since the press. The invoke
    // comes last, as a listener may destroy the button.
    if (wasPressed && overButton && interactable_ && isActiveAndEnabled()) {
        onClick_.Invoke();
    }
}

void Button::ApplyTint() {
    Graphic* graphic = targetGraphic();
    if (graphic == nullptr || !isActiveAndEnabled()) {
        return;
    }
    if (!interactable_) {
        graphic->SetTint(tints_.disabled);
    } else if (pressed_ && pointerOver_) {
        graphic->SetTint(tints_.pressed);
    } else {
        graphic->SetTint(tints_.normal);
    }
}

}  // namespace engine
