#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// Makes the button on its object open the settings popup. The action is bound on every
// activation and all actions are removed on deactivation, so the button never carries it
// twice.
class ButtonSettings : public engine::Component {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _button;
};

}  // namespace game
