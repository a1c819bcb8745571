#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Turns an object about its z axis at a steady speed on game time (spinners, wheels).
class Rotation : public engine::Component {
public:
    // The object to turn; this component's own object when not set.
    engine::Ref<engine::GameObject> m_trannRotation;
    // Degrees per second.
    float fSpeed = 180.0f;
    // Counter-clockwise when set.
    bool bRightToLeft = false;
    engine::Vector3 vEuler;

protected:
    void Update() override;
};

}  // namespace game
