#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace game {

// A short side-to-side shake of a control that refused a tap, so the player sees the
// tap arrive. It runs in unscaled time (a paused battle still answers) and always ends
// where the control rests, however often it is started again.
class RefusalShake : public engine::Component {
public:
    static constexpr float kSeconds = 0.35f;
    // Canvas pixels at the first swing.
    static constexpr float kAmplitude = 9.0f;

    // Shakes the control, adding the component on its first refusal.
    static void Play(engine::GameObject& control);

    bool isShaking() const { return shake_.IsActive(); }

protected:
    void OnDisable() override;

private:
    void Shake();
    void Settle();

    engine::Vector3 rest_;
    engine::Tween shake_;
};

}  // namespace game
