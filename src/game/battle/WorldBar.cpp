#include "game/battle/WorldBar.h"

#include "engine/core/GameObject.h"

namespace game {

void WorldBar::SetValue(float value) {
    value_ = engine::mathf::Clamp01(value);
    if (engine::GameObject* fill = _fg.get()) {
        engine::Transform& t = fill->transform();
        const engine::Vector3 scale = t.localScale();
        t.SetLocalScale({value_, scale.y, scale.z});
    }
}

}  // namespace game
