/*
 * Advances vEuler.z each frame and writes the whole of vEuler, so its x and y also replace the
 * target's own angles.
 */
#include "game/ui/animation/Rotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotation::Update() {
    engine::GameObject& target = m_trannRotation ? *m_trannRotation : gameObject();
    vEuler.z += (bRightToLeft ? 1.0f : -1.0f) * engine::Time::deltaTime() * fSpeed;
    target.transform().SetLocalEulerAngles(vEuler);
}

}  // namespace game
