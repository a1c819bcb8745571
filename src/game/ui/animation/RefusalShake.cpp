/*
 * Shakes a control by running one tween from 0 to 1 and turning its progress into a sideways
 * offset from rest_. Completion, a restart and disabling all go through Settle, which puts the
 * control back.
 */
#include "game/ui/animation/RefusalShake.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
constexpr float kSwings = 3.0f;
}  // namespace

void RefusalShake::Play(engine::GameObject& control) {
    auto* shake = control.GetComponent<RefusalShake>();
    if (shake == nullptr) {
        shake = &control.AddComponent<RefusalShake>();
    }
    shake->Shake();
}

void RefusalShake::Shake() {
    // A shake already under way is stopped at rest, so its offset never becomes the rest.
    if (shake_.IsActive()) {
        Settle();
    } else {
        // The rest is read only while no shake runs, when the position holds no offset.
        rest_ = transform().localPosition();
    }
    shake_ = engine::tween::Value(*this, 0.0f, 1.0f, kSeconds,
                                  [this](float progress) {
                                      const float swing = std::sin(progress * kSwings * 2.0f *
                                                                   std::numbers::pi_v<float>);
                                      engine::Vector3 at = rest_;
                                      // The sine is zero at both ends and the last factor fades
                                      // the swings: the first peak, at progress 1/12, is 9 * 11/12
                                      // = 8.25 pixels.
                                      at.x += kAmplitude * swing * (1.0f - progress);
                                      transform().SetLocalPosition(at);
                                  })
                 .SetEase(engine::Ease::Linear)
                 .SetUnscaledTime()
                 .OnComplete([this] { Settle(); });
}

void RefusalShake::Settle() {
    shake_.Kill();
    transform().SetLocalPosition(rest_);
}

// A control hidden mid-shake comes back at rest.
void RefusalShake::OnDisable() {
    if (shake_.IsActive()) {
        Settle();
    }
}

}  // namespace game
