/*
 * Fades a sprite's alpha at a steady rate. Awake takes the rate from the sprite's own alpha,
 * OnEnable refills the running alpha, and Update drains it until nothing is left.
 */
#include "game/towers/projectiles/CircleLight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void CircleLight::Awake() {
    m_spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (const engine::SpriteRenderer* sprite = m_spriteRenderer.get()) {
        _alphaDefault = sprite->color().a;
    }
    // An alpha of 1 over 4 seconds loses 0.25 per second; _timeToDisappear must not be zero.
    _speed = _alphaDefault / _timeToDisappear;
}

void CircleLight::OnEnable() {
    _alpha = _alphaDefault;
}

void CircleLight::Update() {
    engine::SpriteRenderer* sprite = m_spriteRenderer.get();
    if (_alpha <= 0.0f || sprite == nullptr) {
        return;
    }
    _alpha -= engine::Time::deltaTime() * _speed;
    // The sine spans -1 to 1, so the offset runs from -1.5 to 0.5 times _magnitude and dims more
    // than it brightens.
    const float flicker = _magnitude * (std::sin(_freq * engine::Time::time()) - 0.5f);
    engine::Color color = sprite->color();
    // The last step overshoots below 0; a faded light stays transparent.
    color.a = _alpha > 0.0f ? std::max(_alpha + flicker, 0.0f) : 0.0f;
    sprite->SetColor(color);
}

}  // namespace game
