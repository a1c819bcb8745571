#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Fades its sprite from the template's alpha to transparent over _timeToDisappear
// seconds after each activation, with an optional flicker (_magnitude at _freq).
class CircleLight : public engine::Component {
public:
    float _magnitude = 0.0f;
    float _freq = 1.0f;
    float _timeToDisappear = 4.0f;  // seconds

    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    float _speed = 0.0f;  // alpha lost per second
    float _alpha = 0.0f;
    float _alphaDefault = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
